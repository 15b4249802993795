#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::Driver;

// These tests say themselves which books hide jewels.
void withoutJewels(game::BoardWindow& b)
{
    // A visible flag means that a jewel lies under the cell. Hiding the flags makes the next click
    // on a cell lead to the chooser in every run.
    for (int n = 1; n <= game::kCellCount; ++n)
        b.control(game::boardCell(n).flag).setVisible(false);
}

// The 91 cells form 13 columns of 7, numbered from the right, with 600 units between neighbours.
// Odd columns run down and even ones up: cell 7 ends the first column at top 5100, and cell 8
// starts the second beside it at the same height. Cell 85 = 12 * 7 + 1 opens column 13, at left
// 9360 - 12 * 600 = 2160. Control names need not follow the numbers: cell 3 is Picture109, and
// cell 10 has a small initial letter.
TEST(BoardCells, serpentineFromTheTopRightCorner)
{
    const struct {
        int number, left, top;
        const char* control;
        const char* flag;
    } cases[] = {
        {1, 9360, 1500, "Picture1", "Check1"},     {3, 9360, 2700, "Picture109", "Check109"},
        {7, 9360, 5100, "Picture7", "Check7"},     {8, 8760, 5100, "Picture8", "Check8"},
        {10, 8760, 3900, "picture10", "Check10"},  {14, 8760, 1500, "Picture14", "Check14"},
        {15, 8160, 1500, "Picture15", "Check15"},  {85, 2160, 1500, "Picture85", "Check85"},
        {91, 2160, 5100, "Picture91", "Check91"},
    };
    for (const auto& c : cases) {
        const game::BoardCell& cell = game::boardCells()[static_cast<std::size_t>(c.number - 1)];
        EXPECT_EQ(cell.left, c.left) << c.number;
        EXPECT_EQ(cell.top, c.top) << c.number;
        EXPECT_EQ(cell.control, c.control);
        EXPECT_EQ(cell.flag, c.flag);
    }
}

// Books stand 600 twips apart and are 615 wide, so each overlaps its
// neighbours by 15 twips; of two, the one later in the design lies on top.
// A point takes the topmost book it lies in, and no book it lies just past.
TEST(BoardCells, neighbouringBooksShareFifteenTwipsAndNoMore)
{
    Driver d;
    d.startRound(2);
    const game::BoardWindow& b = d.board();
    const struct {
        forms::Point p;
        const char* book;  // null: no book
    } points[] = {
        // Book 1 at 9360 and book 14 left of it at 8760, to 9374.
        {{9359, 1800}, "Picture14"},
        {{9360, 1800}, "Picture14"},
        {{9374, 1800}, "Picture14"},
        {{9375, 1800}, "Picture1"},
        {{9974, 1800}, "Picture1"},
        {{9975, 1800}, nullptr},
        // Book 1 from 1500 to 2114 and book 2 below it from 2100.
        {{9600, 2099}, "Picture1"},
        {{9600, 2100}, "Picture2"},
        {{9600, 2114}, "Picture2"},
        {{9600, 2115}, "Picture2"},
        // Book 9 from 4500 to 5114 and book 8 below it from 5100; the
        // numbers run up this column.
        {{9000, 5099}, "Picture9"},
        {{9000, 5100}, "Picture9"},
        {{9000, 5114}, "Picture9"},
        {{9000, 5115}, "Picture8"},
        {{9000, 5714}, "Picture8"},
        {{9000, 5715}, nullptr},
        // The leftmost column and the top row end at their first twips.
        {{2160, 1800}, "Picture85"},
        {{2159, 1800}, nullptr},
        {{2400, 1500}, "Picture85"},
        {{2400, 1499}, nullptr},
    };
    for (const auto& point : points) {
        const forms::Control* hit = b.hitTest(point.p);
        const bool book = hit && std::any_of(game::boardCells().begin(), game::boardCells().end(),
                                             [&](const game::BoardCell& c) { return c.control == hit->name(); });
        EXPECT_EQ(book ? hit->name() : std::string("no book"), point.book ? point.book : "no book")
            << point.p.x << "," << point.p.y;
    }
    // A click on the first twip past book 14 opens book 1.
    d.program.click(d.board(), 9375, 1800);
    EXPECT_FALSE(b.cell(1).visible());
    EXPECT_TRUE(b.cell(14).visible());
}

TEST(BoardWindow, aFreshBoardShowsWhatTheSetupChose)
{
    Driver d;
    d.startRound(1, "Option3");
    const game::BoardWindow& b = d.board();
    for (int n = 1; n <= game::kCellCount; ++n)
        ASSERT_TRUE(b.cell(n).visible());
    EXPECT_FALSE(b.chooserOpen());
    EXPECT_EQ(b.message(), "");
    EXPECT_EQ(b.control("Label16").caption(), "000");
    EXPECT_EQ(b.control("Label9").caption(), "0");
    EXPECT_FALSE(b.twoPlayers());
    EXPECT_FALSE(b.control("Label8").visible());
    // The turn marker is hidden with one player but still stands at player 1's place.
    EXPECT_EQ(b.control("Label8").left(), game::BoardWindow::kPlayer1Turn);
    EXPECT_FALSE(b.control("Label2").visible());
    EXPECT_EQ(b.left(), 60);
    EXPECT_EQ(b.top(), 60);
}

TEST(BoardWindow, openingACellOpensTheChooserOverAllCells)
{
    Driver d;
    d.startRound(2);
    withoutJewels(d.board());
    ASSERT_TRUE(d.click("Form3", "picture10"));
    const game::BoardWindow& b = d.board();
    EXPECT_FALSE(b.cell(10).visible());
    EXPECT_TRUE(b.chooserOpen());
    EXPECT_FALSE(b.control("Picture113").visible());
    EXPECT_FALSE(b.jewelPending());
    EXPECT_EQ(b.control("Label16").caption(), "000");
    EXPECT_EQ(b.message(), "");
    // These cells are themselves still visible; the clicks fail because the chooser lies over
    // them.
    for (int n : {1, 3, 45, 85, 91})
        EXPECT_FALSE(d.click("Form3", game::boardCells()[static_cast<std::size_t>(n - 1)].control)) << n;
    // The exit and help icons lie outside the chooser.
    EXPECT_TRUE(d.click("Form3", "Image3"));
    for (const game::ChooserEntry& e : game::kChooserEntries) {
        EXPECT_TRUE(b.control(e.label).shownWithContainers());
        EXPECT_TRUE(b.control(e.picture).shownWithContainers());
    }
}

TEST(BoardWindow, aJewelCellShowsTheBannerAndKeepsTheOtherCellsShut)
{
    Driver d;
    d.startRound(2);
    game::BoardWindow& b = d.board();
    withoutJewels(b);
    b.control(game::boardCell(3).flag).setVisible(true);  // a jewel lies under cell 3
    // Cell 4 gets a jewel as well, so that opening it at the end makes a jewel pending again.
    b.control(game::boardCell(4).flag).setVisible(true);
    d.click("Form3", "Picture109");
    EXPECT_TRUE(b.control("Picture113").visible());
    EXPECT_TRUE(b.jewelPending());
    // With a jewel pending a cell click changes nothing, wherever it lands.
    b.control("Frame5").setVisible(false);
    d.click("Form3", "Picture4");
    d.click("Form3", "Picture50");
    EXPECT_TRUE(b.cell(4).visible());
    EXPECT_TRUE(b.cell(50).visible());
    EXPECT_FALSE(b.chooserOpen());
    // Check99 is the mark of a pending jewel. With it hidden, the same click on cell 4 that did
    // nothing before opens the cell.
    b.control("Check99").setVisible(false);  // the jewel taken
    d.click("Form3", "Picture4");
    EXPECT_FALSE(b.cell(4).visible());
    EXPECT_TRUE(b.jewelPending());
}

// Help and exit each lead to another form and back. The board must be disabled while that form is
// up and enabled on return; the open chooser must survive both trips, since the cell that opened
// it is already gone.
TEST(BoardWindow, helpAndExitLeaveTheChooserAsItWas)
{
    Driver d;
    d.startRound(2);
    withoutJewels(d.board());
    ASSERT_TRUE(d.click("Form3", "Picture45"));
    ASSERT_TRUE(d.click("Form3", "Image3"));  // help over the open chooser
    EXPECT_FALSE(d.board().enabled());
    EXPECT_TRUE(d.results().Frame2.visible());
    ASSERT_TRUE(d.click("Form1", "Label9"));  // back
    EXPECT_TRUE(d.board().enabled());
    EXPECT_FALSE(d.results().visible());
    EXPECT_TRUE(d.board().chooserOpen());
    ASSERT_TRUE(d.click("Form3", "Image2"));  // exit, then back
    EXPECT_FALSE(d.board().enabled());
    ASSERT_TRUE(d.click("Form15", "Label1"));
    EXPECT_TRUE(d.board().enabled());
    EXPECT_TRUE(d.board().chooserOpen());
    EXPECT_FALSE(d.click("Form3", "Picture44"));  // still covered by the chooser
    // The chooser still takes its choice.
    EXPECT_NE(d.chooseCategory(banks::CategoryId::History), nullptr);
}

} // namespace

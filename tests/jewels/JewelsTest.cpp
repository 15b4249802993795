#include "banks/Draw.h"
#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using banks::CategoryId;
using game::BoardWindow;
using game::JewelDesign;
using game::kJewels;
using testing_support::Driver;

// Gives the cells of one group of jewels, counting a jewel only if it has a cell other than 0 and
// its picture is shown. Being a set, it merges jewels that share a cell, so a size of 5 also means
// five different cells.
std::set<int> placedCells(const BoardWindow& b, bool twoPlayerJewels)
{
    std::set<int> cells;
    for (const JewelDesign& j : kJewels)
        if (j.twoPlayerJewel == twoPlayerJewels)
            if (const int cell = b.jewelCell(j); cell && b.control(j.picture).visible())
                cells.insert(cell);
    return cells;
}

int flaggedCells(const BoardWindow& b)
{
    int n = 0;
    for (int cell = 1; cell <= game::kCellCount; ++cell)
        n += b.cellFlag(cell).visible();
    return n;
}

TEST(JewelPlacement, aTwoPlayerRoundHidesTenJewelsUnderTenCells)
{
    // Draws follow the clock, so different start times try different placements.
    for (std::int64_t start : {0, 12'345, 987'654}) {
        Driver d(start);
        d.startRound(2);
        const BoardWindow& b = d.board();
        EXPECT_EQ(placedCells(b, false).size() + placedCells(b, true).size(), 10u);
        // The two sets above could hold the same cell and still add up to 10; ten flagged cells
        // rule that out.
        EXPECT_EQ(flaggedCells(b), 10);
        for (const JewelDesign& j : kJewels) {
            const int cell = b.jewelCell(j);
            ASSERT_NE(cell, 0);
            // exactly beneath its cell, in the board panel
            const forms::Point at = b.placeInWindow(b.control(j.picture));
            EXPECT_EQ(at.x, b.cell(cell).left());
            EXPECT_EQ(at.y, b.cell(cell).top());
            EXPECT_FALSE(b.timer(j.timer).enabled());
        }
    }
}

TEST(JewelPlacement, aOnePlayerRoundHidesOnlyTheEveryGameJewels)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option2");  // the board and its jewel timers start here
    // The board was created under the choice of two players. Going back to one must still leave
    // the two-player jewels without a place.
    d.click("Form2", "Option1");
    d.click("Form2", "Option3");
    d.click("Form2", "Label11");
    d.advance(100);
    const BoardWindow& b = d.board();
    EXPECT_EQ(placedCells(b, false).size(), 5u);
    EXPECT_TRUE(placedCells(b, true).empty());
    EXPECT_EQ(flaggedCells(b), 5);
    for (const JewelDesign& j : kJewels)
        if (j.twoPlayerJewel) {
            // placedCells also passes over a shown picture whose cell is 0, so the picture itself
            // has to be checked here.
            EXPECT_FALSE(b.control(j.picture).visible()) << j.picture;
        }
}

// A seed whose reseeded draw lies in [low, high).
std::uint64_t seedDrawing(double low, double high)
{
    forms::Program probe;
    std::uint64_t seed = 0;
    probe.seedSource = [&seed] { return seed; };
    for (; seed < 10'000'000; ++seed)
        if (const double r = probe.reseededUniform(); r >= low && r < high)
            return seed;
    ADD_FAILURE() << "no seed draws a number in [" << low << ", " << high << ")";
    return 0;
}

// A draw r names the cell int(r × 92): 1 to 91 name the books, 0 names none.
// The board is created with a seed that gives every tick of every jewel
// timer the same draw, so the first tick places one jewel at most and the
// others find that book taken, tick after tick.
TEST(JewelPlacement, aDrawNamesTheBookOfItsWholeNumberAndZeroNamesNone)
{
    const struct {
        const char* what;
        double low, high;
        int cell;  // 0: none
    } draws[] = {
        {"just under 1/92", 1.0 / 92 - 1e-5, 1.0 / 92, 0},
        {"1/92", 1.0 / 92, 1.0 / 92 + 1e-5, 1},
        {"just over 3/92", 3.0 / 92, 3.0 / 92 + 1e-5, 3},
        {"just under 11/92", 11.0 / 92 - 1e-5, 11.0 / 92, 10},
        {"just under 1", 1 - 1e-5, 1, 91},
    };
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.what);
        const std::uint64_t seed = seedDrawing(draw.low, draw.high);
        Driver d;
        d.program.seedSource = [seed] { return seed; };
        d.advance(15'000);
        d.click("Form2", "Option2");  // the board and its ten jewel timers start here
        d.advance(50);
        const BoardWindow& b = d.board();
        EXPECT_EQ(flaggedCells(b), draw.cell ? 1 : 0);
        int placed = 0;
        for (const JewelDesign& j : kJewels) {
            if (!b.control(j.picture).visible()) {
                EXPECT_TRUE(b.timer(j.timer).enabled()) << j.timer << " stopped without placing its jewel";
                continue;
            }
            ++placed;
            ASSERT_NE(draw.cell, 0) << j.picture << " placed by a draw that names no book";
            EXPECT_TRUE(b.cellFlag(draw.cell).visible());
            EXPECT_EQ(b.jewelCell(j), draw.cell) << j.picture;
            const forms::Point at = b.placeInWindow(b.control(j.picture));
            EXPECT_EQ(at.x, b.cell(draw.cell).left()) << j.picture;
            EXPECT_EQ(at.y, b.cell(draw.cell).top()) << j.picture;
            EXPECT_FALSE(b.timer(j.timer).enabled()) << j.timer;
        }
        EXPECT_EQ(placed, draw.cell ? 1 : 0);
    }
}

// Done and a first book can come before the placement timers' first ticks.
// The book opened then takes no jewel: a jewel placed under it would show
// with nothing pending, and its click would take it without counting it.
TEST(JewelPlacement, anOpenedBookTakesNoJewel)
{
    for (int players : {1, 2}) {
        SCOPED_TRACE(players);
        int tried = 0;
        for (std::int64_t start = 0; tried < 5 && start < 1000; ++start) {
            // The first placement tick, one millisecond after the board's
            // creation, draws this cell for every jewel; open it first.
            forms::Program probe;
            probe.advanceTo(start + 15'000 + 1);
            const banks::Drawn first = banks::drawOneOf(probe.reseededUniform(), game::kJewelDrawMultiplier, game::kCellCount);
            if (!first.named)
                continue;
            const int drawn = first.number;
            ++tried;
            Driver d(start);
            d.advance(15'000);
            d.click("Form2", players == 1 ? "Option1" : "Option2");
            d.click("Form2", "Option6");
            d.click("Form2", "Label11");
            ASSERT_TRUE(d.click("Form3", game::boardCells()[static_cast<std::size_t>(drawn - 1)].control));
            d.advance(1000);
            const BoardWindow& b = d.board();
            EXPECT_FALSE(b.cellFlag(drawn).visible());
            EXPECT_EQ(flaggedCells(b), players == 1 ? 5 : 10);
            for (const JewelDesign& j : kJewels) {
                if (!b.control(j.picture).visible())
                    continue;
                const int cell = b.jewelCell(j);
                EXPECT_NE(cell, drawn) << j.picture;
                EXPECT_TRUE(b.cell(cell).visible()) << j.picture;  // covered by its book
            }
            EXPECT_FALSE(b.jewelPending());
        }
        EXPECT_EQ(tried, 5) << "fewer than five starts whose first draw names a book";
    }
}

TEST(JewelPlacement, aCoveredJewelCannotBeClicked)
{
    Driver d;
    d.startRound(2);
    const JewelDesign& j = kJewels[6];
    // The picture is shown, but its closed book lies above it, so the click must fail and leave
    // the jewel in place.
    EXPECT_FALSE(d.click("Form3", j.picture));
    EXPECT_TRUE(d.board().control(j.picture).visible());
}

// The state written to the board before the click. finderJewels is the count of the player whose
// turn it is, before the new jewel is added.
struct Settling {
    int players;
    int turn;
    const char* finderJewels;
    bool pending;
    bool answeredRight;
    const char* balance1;
    const char* balance2;
};

// The state after the click, compared as text, so blanks matter: a count the game has rewritten
// reads " 1", while one left alone since the start of the round reads "0".
struct Outcome {
    const char* balance1;
    const char* balance2;
    const char* jewels1;
    const char* jewels2;
    int turn;
    const char* message;
};

// Every row keeps the round going, the hand-overs included: the finder's
// balance stays below the other player's, so no row ends in a win.
TEST(JewelCollection, theJewelRules)
{
    const char* handOverWrong = "أجبت إجابة خاطئة و جمعت كفايتك من الجواهر !! ليس لك شيئ و هنيئاً لزميلك تلك الجوهرة";
    const char* handOverRight = "لقد جمعت كفايتك من الجواهر  ، لك 1000  نقطة وهنيئاً تلك الجوهرة لزميلك";
    const char* skill = "فعلاً، إن مهارتك أكسبتك الألف نقطة";
    const char* luck = "الحظ وحده لايكفي،ضاعت الألف نقطة";
    // With two players, a finder who holds exactly five jewels gives the new one away: in rule 1
    // the finder stays at " 5" and the other goes from "0" to " 1". Otherwise the finder keeps it,
    // as " 2" becomes " 3" in rule 5. A right answer adds 1000 to the finder either way, so -200
    // becomes " 800" in rule 4; a wrong one changes no balance. The turn then passes to the other
    // player, if there is one. With nothing pending, none of this happens.
    const struct {
        Settling given;
        Outcome expected;
    } rules[] = {
        {{2, 1, " 5", true, false, "000", " 300"}, {"000", " 300", " 5", " 1", 2, handOverWrong}},       // rule 1
        {{2, 2, " 5", true, false, " 300", "000"}, {" 300", "000", " 1", " 5", 1, handOverWrong}},       // rule 2
        {{2, 1, " 5", true, true, "000", " 3000"}, {" 1000", " 3000", " 5", " 1", 2, handOverRight}},    // rule 3
        {{2, 2, " 5", true, true, " 3000", "-200"}, {" 3000", " 800", " 1", " 5", 1, handOverRight}},    // rule 4
        {{2, 1, " 2", true, true, "000", " 300"}, {" 1000", " 300", " 3", "0", 2, skill}},               // rule 5
        {{2, 2, " 6", true, true, "000", " 300"}, {"000", " 1300", "0", " 7", 1, skill}},                // rule 6: six is not five
        {{1, 1, " 4", true, true, "000", "000"}, {" 1000", "000", " 5", "0", 1, skill}},                 // rule 7
        {{2, 1, " 4", true, false, "000", " 300"}, {"000", " 300", " 5", "0", 2, luck}},                 // rule 8
        {{2, 2, "0", true, false, "000", " 300"}, {"000", " 300", "0", " 1", 1, luck}},                  // rule 9
        {{1, 1, " 5", true, false, "000", "000"}, {"000", "000", " 6", "0", 1, luck}},                   // rule 10: no hand-over alone
        {{2, 1, " 2", false, true, "000", " 300"}, {"000", " 300", " 2", "0", 1, ""}},                   // no jewel pending
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(testing::Message() << r.given.players << " players, turn " << r.given.turn << ", "
                                        << r.given.finderJewels << (r.given.answeredRight ? " right" : " wrong"));
        // A new game for each row, so that no caption, mark or taken jewel carries over.
        Driver d;
        d.startRound(r.given.players, "Option6");
        BoardWindow& b = d.board();
        const JewelDesign& j = kJewels[7];
        // Hiding the cell uncovers the jewel as an opened book would, without a question being
        // asked.
        b.control(game::boardCell(b.jewelCell(j)).control).setVisible(false);
        // The left edge of Label8 tells whose turn it is, so moving the label sets the turn.
        b.control("Label8").setLeft(r.given.turn == 1 ? BoardWindow::kPlayer1Turn : BoardWindow::kPlayer2Turn);
        (r.given.turn == 1 ? b.control("Label9") : b.control("Label6")).setCaption(r.given.finderJewels);
        // Player 1 has the balance in Label16 and the jewels in Label9; player 2 has them in
        // Label5 and Label6.
        b.control("Label16").setCaption(r.given.balance1);
        b.control("Label5").setCaption(r.given.balance2);
        b.control("Check99").setVisible(r.given.pending);
        b.control("Check100").setVisible(r.given.answeredRight);
        ASSERT_TRUE(d.click("Form3", j.picture));
        // A win would close the board that b refers to, so the row must stop here before b is read
        // again.
        ASSERT_TRUE(d.game.windows().Form3.isOpen());
        EXPECT_FALSE(b.control(j.picture).visible());
        EXPECT_FALSE(b.jewelPending());
        EXPECT_EQ(b.control("Label16").caption(), r.expected.balance1);
        EXPECT_EQ(b.control("Label5").caption(), r.expected.balance2);
        EXPECT_EQ(b.control("Label9").caption(), r.expected.jewels1);
        EXPECT_EQ(b.control("Label6").caption(), r.expected.jewels2);
        EXPECT_EQ(b.turn(), r.expected.turn);
        EXPECT_EQ(b.message(), r.expected.message);
    }
}

TEST(JewelCollection, theMessagesHaveTheirLengths)
{
    Driver d;
    d.startRound(2, "Option6");
    BoardWindow& b = d.board();
    const JewelDesign& j = kJewels[2];
    b.control(game::boardCell(b.jewelCell(j)).control).setVisible(false);
    b.control("Check99").setVisible(true);
    b.control("Label9").setCaption(" 5");
    d.click("Form3", j.picture);
    // 83 characters, counted as code points
    std::size_t count = 0;
    // In UTF-8 the bytes after the first of a character have 10 as their top bits. Leaving them
    // out counts characters: an Arabic letter of two bytes, such as D8 A3, counts once.
    for (unsigned char c : b.message())
        count += (c & 0xC0) != 0x80;
    EXPECT_EQ(count, 83u);
}

TEST(WinAfterAJewel, aHandOverCanMakeTheOtherPlayerWin)
{
    Driver d;
    d.startRound(2, "Option6", "Ahmad", "Sara");
    BoardWindow& b = d.board();
    const JewelDesign& j = kJewels[9];
    b.control(game::boardCell(b.jewelCell(j)).control).setVisible(false);
    b.control("Check99").setVisible(true);
    b.control("Label9").setCaption(" 5");   // player 1 finds a sixth jewel: it goes to player 2
    b.control("Label6").setCaption(" 4");
    // Check100 is not set, so the find brings player 1 no 1000 points. Player 2 reaches five
    // jewels with 900 against 800, and wins on player 1's click.
    b.control("Label5").setCaption(" 900");
    b.control("Label16").setCaption(" 800");
    d.click("Form3", j.picture);
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    const game::ResultsWindow& r = d.results();
    EXPECT_EQ(r.Label7.caption(), "Sara");
    EXPECT_EQ(r.Label15.caption(), "Ahmad");
    // The results show the winner's balance without the blank that the board's caption carries.
    EXPECT_EQ(r.Label11.caption(), "900");
    EXPECT_TRUE(r.Image7.visible());
}

// A whole one-player round played as a player would: open the books that
// hide jewels, answer their questions right, take the jewels, and fill the
// balance with ordinary questions until the certificate comes.
TEST(WinAfterAJewel, aOnePlayerRoundIsWonInPlay)
{
    Driver d;
    d.startRound(1, "Option6");
    auto answerRight = [&](const game::BoardCell& cell) {
        d.click("Form3", cell.control);
        // The last digit of the cell number picks the category, so cell 23 takes entry 3. This
        // spreads the questions over ten entries instead of drawing them all from one bank.
        game::QuestionWindow* w = d.chooseCategory(banks::kAllCategories[static_cast<std::size_t>(cell.number % 10)]);
        ASSERT_NE(w, nullptr);
        d.click(w->name(), w->answerLine(w->rightAnswer()).name());
        d.advance(6000);
    };
    int taken = 0;
    for (const game::BoardCell& cell : game::boardCells()) {
        if (!d.game.windows().Form3.isOpen())
            break;
        // Read before the book is opened, because the answer may end the round and close the
        // board.
        const bool jewel = d.board().cellFlag(cell.number).visible();
        answerRight(cell);
        // A failed ASSERT inside the lambda leaves only the lambda, so the test has to stop itself
        // here.
        if (HasFatalFailure())
            return;
        if (!jewel || !d.game.windows().Form3.isOpen())
            continue;
        // The flag tells only that the cell hides a jewel; comparing cells finds which picture to
        // click.
        for (const JewelDesign& j : kJewels)
            if (d.board().jewelCell(j) == cell.number) {
                ASSERT_TRUE(d.click("Form3", j.picture));
                break;  // the fifth jewel may end the round at once
            }
        ++taken;
    }
    // A one-player board hides five jewels, so the win must not come before the last one is taken.
    EXPECT_EQ(taken, 5);
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    EXPECT_TRUE(d.results().Frame4.visible());
    EXPECT_TRUE(d.results().Image8.visible());
    EXPECT_GE(std::stod(d.results().Label11.caption()), 5000);
}

} // namespace

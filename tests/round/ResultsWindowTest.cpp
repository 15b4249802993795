/*
 * Plays whole rounds through a Driver, which clicks controls by name and moves the clock, then
 * reads the outcome off the results window. That one window carries the counts of a round, the
 * statistics grids, the help pages and the end-of-round page, so the tests care about what covers
 * what and which board it disables or enables. The statistics tests first feed raw counts in, then
 * end the round by time or by a win, and only then open the grids, because opening them runs the
 * end computation. That computation rewrites the counts in place, so several tests also check that
 * it cannot run twice.
 */
#include "forms/NumberText.h"
#include "round/BoardWindow.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"
#include "round/StatisticsTable.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using banks::CategoryId;
using game::StatsField;
using testing_support::Driver;

// Feeds raw counts in the way play does, one increment at a time. Until the end computation the
// questions field holds only the unanswered ones, so correct and wrong answers are not added to it
// here.
void count(game::ResultsWindow& r, int player, CategoryId id, int unanswered, int correct, int wrong)
{
    for (int i = 0; i < unanswered; ++i)
        r.increment(player, id, StatsField::Questions);
    for (int i = 0; i < correct; ++i)
        r.increment(player, id, StatsField::Correct);
    for (int i = 0; i < wrong; ++i)
        r.increment(player, id, StatsField::Wrong);
}

struct Row {
    int player;
    CategoryId id;
    int unanswered, correct, wrong;
    // Unanswered, correct and wrong added together: 1, 2 and 1 give "4".
    const char* questions;  // after the end computation
    // Correct answers per hundred questions with the fraction cut off, not rounded: 2 of 3 gives
    // "66".
    const char* percent;
};

// Any player number other than 1 selects player 2's cells.
const game::StatsCells& cellsOf(int player, CategoryId id)
{
    const game::StatsRow& row = banks::rowOf(game::kStatsRows, id);
    return player == 1 ? row.player1 : row.player2;
}

// Every cell of the records that the end computation reaches, as its text
// reads: a record without a question keeps "0" in each of its four cells.
void expectComputed(const game::ResultsWindow& r, const std::vector<Row>& rows, bool bothPlayers)
{
    for (int player : {1, 2})
        for (CategoryId id : banks::kAllCategories) {
            SCOPED_TRACE(testing::Message() << "player " << player << ", " << banks::categoryName(id));
            const game::StatsCells& c = cellsOf(player, id);
            // Starts from an untouched record, so a count that strayed into a category or player
            // without a row in the list fails the test too.
            Row expected{player, id, 0, 0, 0, "0", "0"};
            for (const Row& row : rows)
                if (row.player == player && row.id == id)
                    expected = row;
            // Player 1's records are computed in either kind of round, player 2's only when both
            // play. An uncomputed record still shows its raw unanswered count as questions, and
            // "0" percent whatever its answers.
            const bool computed = player == 1 || bothPlayers;
            EXPECT_EQ(r.control(c.questions).caption(),
                      computed ? std::string(expected.questions) : std::to_string(expected.unanswered));
            EXPECT_EQ(r.control(c.correct).caption(), std::to_string(expected.correct));
            EXPECT_EQ(r.control(c.wrong).caption(), std::to_string(expected.wrong));
            EXPECT_EQ(r.control(c.percent).caption(), computed ? expected.percent : "0");
        }
}

TEST(Statistics, theEndComputationAfterATimeOut)
{
    Driver d;
    d.startRound(2, "Option3");
    game::ResultsWindow& r = d.game.windows().Form1();  // the first increment of a round creates the window
    EXPECT_FALSE(d.board().enabled());
    // Fetching the results window has left the board disabled, so it is enabled again to put the
    // round back in play before the clock runs.
    d.board().setEnabled(true);
    const struct {
        CategoryId id;
        int unanswered, correct, wrong;
        const char* questions;
        const char* percent;
    } rows[] = {
        {CategoryId::Quran, 1, 2, 1, "4", "50"},  {CategoryId::Hadith, 0, 1, 2, "3", "33"},
        {CategoryId::Sira, 1, 2, 0, "3", "66"},   {CategoryId::History, 3, 0, 0, "3", "0"},
        {CategoryId::Science, 0, 5, 0, "5", "100"},
    };
    for (const auto& row : rows)
        count(r, 1, row.id, row.unanswered, row.correct, row.wrong);
    count(r, 2, CategoryId::Quran, 0, 1, 0);
    d.advance(901'000);
    ASSERT_TRUE(d.click("Form1", "Label123"));
    for (const auto& row : rows) {
        const auto s = r.stats(1, row.id);
        // The labels are spelled out here, while expectComputed finds its cells through
        // kStatsRows. A wrong label in that table would mislead the lookup, but not this check.
        EXPECT_EQ(r.control(row.id == CategoryId::Quran ? "Label18" : row.id == CategoryId::Hadith ? "Label22"
                            : row.id == CategoryId::Sira ? "Label32" : row.id == CategoryId::History ? "Label57"
                                                                                                     : "Label62")
                      .caption(),
                  row.questions);
        EXPECT_EQ(forms::formatPlain(s.percent), row.percent);
    }
    std::vector<Row> all;
    for (const auto& row : rows)
        all.push_back({1, row.id, row.unanswered, row.correct, row.wrong, row.questions, row.percent});
    all.push_back({2, CategoryId::Quran, 0, 1, 0, "1", "100"});
    expectComputed(r, all, true);
    EXPECT_TRUE(r.Frame5.visible());
    EXPECT_FALSE(r.Label119.enabled());
    // A second pass of the computation is out of reach.
    EXPECT_FALSE(d.click("Form1", "Label123"));
    // Switching to player 2's grid hides player 1's frame and enables the entry that leads back to
    // it.
    d.click("Form1", "Label120");
    EXPECT_FALSE(r.Frame7.visible());
    EXPECT_FALSE(r.Label78.visible());
    EXPECT_TRUE(r.Label119.enabled());
    d.click("Form1", "Label121");
    EXPECT_TRUE(r.Frame1.visible());
    EXPECT_FALSE(r.Frame5.visible());
    EXPECT_FALSE(r.Label123.visible());
    EXPECT_TRUE(r.Picture7.visible());
    // Still 4 after the visit to the other grid and the return. A second pass would add the 2
    // correct and 1 wrong answers again and give 7.
    EXPECT_EQ(r.stats(1, CategoryId::Quran).questions, 4);
}

// The grids as the page shows them, read by place: in row r, from the right,
// the questions, the correct answers, the wrong answers and the percent.
// Every cell holds a count of its own, so a count shown in another column,
// row or grid reads wrong.
TEST(Statistics, eachGridShowsEveryCountInItsPlace)
{
    Driver d;
    d.startRound(2, "Option3");
    game::ResultsWindow& r = d.game.windows().Form1();
    d.board().setEnabled(true);
    // Row 0 has 1 correct and 10 wrong for player 1, 11 and 30 for player 2. Correct counts rise
    // down the grid while wrong ones fall, so swapped columns or rows show up.
    auto correct = [](int player, int row) { return row + 1 + 10 * (player - 1); };
    auto wrong = [](int player, int row) { return 10 - row + 20 * (player - 1); };
    // The player's number doubles as the unanswered count. Row 0 then totals 1 + 1 + 10 = 12
    // questions and 8 percent for player 1, and 2 + 11 + 30 = 43 questions and 25 percent for
    // player 2.
    for (int player : {1, 2})
        for (int row = 0; row < banks::kCategoryCount; ++row)
            count(r, player, banks::kAllCategories[static_cast<std::size_t>(row)], player, correct(player, row),
                  wrong(player, row));
    d.advance(901'000);
    ASSERT_TRUE(d.click("Form1", "Label123"));

    // Each grid's columns in its frame, and the top of its first row.
    struct Column {
        const char* what;
        int left, width;
    };
    // Lefts and tops are relative to the grid's own frame. Player 2's cells sit 120 further right
    // and 160 lower in their frame than player 1's do in theirs.
    const struct {
        int player;
        const forms::Control& frame;
        int top;
        Column columns[4];
    } grids[] = {
        {1, r.Frame7, 0, {{"questions", 3120, 975}, {"correct", 2040, 975}, {"wrong", 960, 975}, {"percent", 0, 855}}},
        {2, r.Frame6, 160, {{"questions", 3240, 975}, {"correct", 2160, 975}, {"wrong", 1080, 975}, {"percent", 120, 855}}},
    };
    for (const auto& grid : grids) {
        if (grid.player == 2) {
            ASSERT_TRUE(d.click("Form1", "Label120"));  // player 2's grid comes out from under player 1's
        }
        // hitTest works in window coordinates, so the frame's place has to be added to the offsets
        // of its cells.
        const forms::Point frame = r.placeInWindow(grid.frame);
        for (int row = 0; row < banks::kCategoryCount; ++row) {
            const int c = correct(grid.player, row), w = wrong(grid.player, row);
            const int questions = grid.player + c + w;
            const std::string shown[4] = {std::to_string(questions), std::to_string(c), std::to_string(w),
                                          std::to_string(c * 100 / questions)};
            for (int column = 0; column < 4; ++column) {
                const Column& col = grid.columns[column];
                // Rows are 480 apart and cells 405 high. The questions cell in row 1 of player 1
                // is probed at 3120 + 487 across and 480 + 202 down from the frame's corner.
                const forms::Point centre{frame.x + col.left + col.width / 2, frame.y + grid.top + 480 * row + 405 / 2};
                // Asks for the control on top at that point rather than for a label by name, so a
                // cell hidden beneath another one fails as well.
                const forms::Control* cell = r.hitTest(centre);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->caption(), shown[column])
                    << "player " << grid.player << ", row " << row << ", " << col.what << " (" << cell->name() << ")";
            }
        }
    }
}

TEST(Statistics, aTwoPlayerWinComputesBothPlayersRecords)
{
    Driver d;
    d.startRound(2, "Option6", "Ahmad", "Sara");
    game::ResultsWindow& r = d.game.windows().Form1();
    d.board().setEnabled(true);
    const std::vector<Row> rows = {
        {1, CategoryId::Quran, 1, 2, 1, "4", "50"},
        {2, CategoryId::Hadith, 0, 1, 2, "3", "33"},
        {2, CategoryId::Sira, 1, 2, 0, "3", "66"},
        {2, CategoryId::History, 3, 0, 0, "3", "0"},
    };
    for (const Row& row : rows)
        count(r, row.player, row.id, row.unanswered, row.correct, row.wrong);
    // The winner check reads these captions, so setting them is enough to stage a win without
    // playing it out. The leading space is how the board writes its numbers, as in the " 56" of
    // its clock.
    d.board().control("Label6").setCaption(" 5");
    d.board().control("Label5").setCaption(" 900");
    // Opening the exit confirmation and going back makes the board active again, and that
    // activation is what runs the winner check.
    d.click("Form3", "Image2");
    d.click("Form15", "Label1");  // the activation finds player 2 the winner
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    ASSERT_TRUE(r.Image7.visible());
    ASSERT_TRUE(d.click("Form1", "Image7"));
    EXPECT_TRUE(r.Frame5.visible());
    EXPECT_FALSE(r.Label123.visible());
    EXPECT_TRUE(r.Frame7.visible());  // player 1's grid first
    EXPECT_TRUE(r.Label119.visible());
    EXPECT_FALSE(r.Label119.enabled());
    EXPECT_TRUE(r.Label120.visible());
    EXPECT_TRUE(r.Label120.enabled());
    expectComputed(r, rows, true);
    // The strip of the certificate page right of the statistics page.
    d.program.click(r, 1020 + 9960 + 60, 3000);
    // The click landed at 11040, 60 past the page's right edge at 10980. Had it reached the entry
    // beneath and computed again, player 1's Quran record would read 4 + 2 + 1 = 7 questions.
    expectComputed(r, rows, true);
    ASSERT_TRUE(d.click("Form1", "Label120"));
    EXPECT_FALSE(r.Frame7.visible());
    EXPECT_TRUE(r.Label122.shownWithContainers());
    d.click("Form1", "Label121");
    EXPECT_TRUE(r.Frame1.visible());
    // After a win the way back leads to Picture6, after a time-out to Picture7.
    EXPECT_TRUE(r.Picture6.visible());
    EXPECT_FALSE(r.Picture7.visible());
    EXPECT_FALSE(r.Label123.visible());
}

TEST(Statistics, aOnePlayerWinComputesPlayerOnesRecordsOnceOnly)
{
    Driver d;
    d.startRound(1, "Option6");
    game::ResultsWindow& r = d.game.windows().Form1();
    d.board().setEnabled(true);
    count(r, 1, CategoryId::Quran, 1, 1, 0);
    d.board().control("Label9").setCaption(" 5");
    d.board().control("Label16").setCaption(" 5200");
    d.click("Form3", "Image2");
    d.click("Form15", "Label1");  // the activation finds the winner
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    // The score arrives without the leading space it had on the board.
    EXPECT_EQ(r.Label11.caption(), "5200");
    // A count that no one-player round has: the one-player computation leaves it alone.
    count(r, 2, CategoryId::Quran, 1, 0, 0);
    ASSERT_TRUE(d.click("Form1", "Image8"));
    EXPECT_FALSE(r.Label119.visible());
    EXPECT_FALSE(r.Label120.visible());
    // Player 1's 1 unanswered and 1 correct become 2 questions and 50 percent. Player 2's single
    // unanswered question stays a raw "1", which shows that the computation passed that record by.
    expectComputed(r, {{1, CategoryId::Quran, 1, 1, 0, "2", "50"}, {2, CategoryId::Quran, 1, 0, 0, "1", "0"}}, false);
    // The strip of the certificate page right of the statistics page.
    d.program.click(r, 1020 + 9960 + 60, 3000);
    // A second computation would have made this 2 + 1 = 3.
    EXPECT_EQ(r.stats(1, CategoryId::Quran).questions, 2);
    d.click("Form1", "Label121");
    EXPECT_TRUE(r.Picture6.visible());
    EXPECT_FALSE(r.Picture7.visible());
    EXPECT_FALSE(r.Label123.visible());
}

TEST(HelpPages, openOnPageTwoAndTheBackEntryReturnsToTheBoard)
{
    Driver d;
    d.startRound(2);
    ASSERT_TRUE(d.click("Form3", "Image3"));
    game::ResultsWindow& r = d.results();
    EXPECT_FALSE(d.board().enabled());
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(r.helpPage(), 2);
    const struct {
        const char* control;
        // Each step starts from the page the one before it reached, so the order matters. The
        // images move to a neighbouring page, while Label12 jumps straight from page 3 to page 1.
        int page;
    } steps[] = {{"Image4", 1}, {"Image6", 2}, {"Image5", 3}, {"Image2", 2}, {"Label8", 3}, {"Label12", 1},
                 {"Label10", 2}};
    for (const auto& s : steps) {
        EXPECT_TRUE(d.click("Form1", s.control)) << s.control;
        EXPECT_EQ(r.helpPage(), s.page) << s.control;
    }
    // Leaves from page 3, so that the later visit opening on page 2 proves the page is set anew
    // and not remembered.
    d.click("Form1", "Label8");
    d.click("Form1", "Label9");
    EXPECT_TRUE(d.board().enabled());
    EXPECT_FALSE(r.visible());
    EXPECT_EQ(d.program.activeWindow(), &d.board());
    d.click("Form3", "Image3");  // a later visit finds the window and still disables the board
    EXPECT_FALSE(d.board().enabled());
    EXPECT_EQ(r.helpPage(), 2);
}

TEST(HelpPages, theRoundCanTimeOutOverTheHelpPages)
{
    Driver d;
    d.startRound(2, "Option3");
    d.click("Form3", "Image3");
    // The disabled board does not stop the clock: the round ends and its board closes while help
    // is showing.
    d.advance(901'000);
    EXPECT_FALSE(d.game.windows().Form3.isOpen());
    EXPECT_FALSE(d.click("Form1", "Label9"));  // covered by the end-of-round page
}

TEST(ResultsWindow, aNewRoundOpensTheSetupWithoutSplashAndFreshCounts)
{
    Driver d;
    d.startRound(2, "Option3");
    // Kept to tell the next round's board from this one, since both are reached through the same
    // call.
    const std::uint64_t firstBoard = d.board().id();
    count(d.game.windows().Form1(), 1, CategoryId::Quran, 0, 3, 0);
    d.board().setEnabled(true);
    d.advance(901'000);
    ASSERT_TRUE(d.click("Form1", "Label4"));
    EXPECT_FALSE(d.isOpen("Form1"));
    ASSERT_TRUE(d.isOpen("Form2"));
    EXPECT_FALSE(d.visible("Form2", "Picture13"));
    EXPECT_FALSE(d.game.windows().Form2().Option1.selected());
    d.startRound(1, "Option4");
    EXPECT_NE(d.board().id(), firstBoard);
    // The old results window closed with its round, so the 3 correct answers counted there must
    // not turn up in the new one.
    EXPECT_EQ(d.game.windows().Form1().stats(1, CategoryId::Quran).correct, 0);
}

TEST(ResultsWindow, theExitEntryEndsTheProgramAtOnce)
{
    Driver d;
    d.startRound(2, "Option3");
    d.advance(901'000);
    ASSERT_TRUE(d.click("Form1", "Label5"));
    EXPECT_TRUE(d.program.ended());
    // This entry would open the setup if the program were still running. After the end neither
    // clicks nor passing time may do anything.
    d.click("Form1", "Label4");
    d.advance(60'000);
    EXPECT_FALSE(d.isOpen("Form2"));
}

TEST(ExitConfirmation, disablesTheBoardWhileTheRoundGoesOn)
{
    Driver d;
    d.startRound(2, "Option3");
    ASSERT_TRUE(d.click("Form3", "Image2"));
    forms::Window& f = *d.window("Form15");
    // Centred on a screen 1024 pixels wide at 15 twips a pixel: (15360 - 6645) / 2 is 4357 in
    // whole twips.
    EXPECT_EQ(f.left(), (1024 * 15 - 6645) / 2);
    EXPECT_FALSE(d.board().enabled());
    // Fails only if the click was taken and also opened the cell. The next line then requires the
    // cell to be shut whatever the click returned.
    EXPECT_FALSE(d.click("Form3", "Picture1") && !d.board().cell(1).visible());
    EXPECT_TRUE(d.board().cell(1).visible());
    d.advance(5000);
    EXPECT_EQ(d.board().control("Label38").caption(), " 56");
    ASSERT_TRUE(d.click("Form15", "Label3"));
    EXPECT_TRUE(d.program.ended());
}

TEST(ExitConfirmation, onlyTheEntryBoxesTakeClicks)
{
    Driver d;
    d.startRound(2, "Option3");
    d.click("Form3", "Image2");
    forms::Window& f = *d.window("Form15");
    // Neither point may close the window or end the program, which are the effects of its two
    // entries.
    d.program.click(f, 6500, 500);  // over the title picture
    d.program.click(f, 3450, 1300);  // between the two boxes
    EXPECT_TRUE(d.isOpen("Form15"));
    EXPECT_FALSE(d.program.ended());
}

// A confirmation left open past the end of its round never enables or
// disables a later round's board, and serves that board once its exit icon
// finds it open.
TEST(ExitConfirmation, aWindowThatOutlivesItsRoundLeavesTheNextBoardAlone)
{
    Driver d;
    d.startRound(2, "Option3");
    d.click("Form3", "Image2");
    d.advance(901'000);
    // The round is over and its board gone, but the confirmation that board opened is still there
    // to be clicked later.
    ASSERT_TRUE(d.isOpen("Form15"));
    d.click("Form1", "Label4");
    d.startRound(2, "Option3");
    ASSERT_TRUE(d.board().enabled());
    d.click("Form3", "Image3");  // help: the new board is disabled
    d.click("Form15", "Label1");
    EXPECT_FALSE(d.isOpen("Form15"));
    // Closing the old confirmation must not enable a board that the help pages disabled. Otherwise
    // the board could be played beneath them.
    EXPECT_FALSE(d.board().enabled());
    d.click("Form1", "Label9");

    // A second program plays the other half from the start: here the new board's own exit icon
    // meets the leftover confirmation.
    Driver e;
    e.startRound(2, "Option3");
    e.click("Form3", "Image2");
    e.advance(901'000);
    e.click("Form1", "Label4");
    e.startRound(2, "Option3");
    e.click("Form3", "Image2");
    EXPECT_FALSE(e.board().enabled());
    // The confirmation now serves the board that asked for it, so going back enables that board,
    // unlike in the first half.
    e.click("Form15", "Label1");
    EXPECT_TRUE(e.board().enabled());
}

} // namespace

/*
 * Checks when a round ends with a winner and what the results window then shows. The tests write
 * jewel counts and balances straight into the board's captions, then trigger the check in one of
 * two ways: by returning from the exit confirmation, which activates the board, or by a tick of
 * the round clock. If a winner is found the board closes and the results window opens; otherwise
 * the board stays.
 */
#include "forms/NumberText.h"
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Driver;

// The values are kept as caption text, with the leading blank of a positive number, because the
// board's labels are what the check reads.
struct Board {
    int players;
    const char* jewels1;
    const char* balance1;
    const char* jewels2;
    const char* balance2;
    int winner;  // 0: none
};

void setUp(Driver& d, const Board& b)
{
    d.startRound(b.players, "Option6", "Ahmad", "Sara");
    d.board().control("Label9").setCaption(b.jewels1);
    d.board().control("Label16").setCaption(b.balance1);
    d.board().control("Label6").setCaption(b.jewels2);
    d.board().control("Label5").setCaption(b.balance2);
}

// With two players, the winner here holds five jewels and strictly more points than the other: 301
// to 300 wins, 300 to 300 does not, and six jewels with 900 to 0 give no winner either. If both
// hold five, the higher balance decides. One player needs at least five jewels and at least 5000
// points, so 4999 falls short and seven jewels still win.
TEST(EndOfRoundCheck, decidesTheWinnerByJewelsAndBalances)
{
    const Board cases[] = {
        {2, " 5", " 300", " 0", " 300", 0},   {2, " 5", " 301", " 0", " 300", 1},  {2, " 6", " 900", " 0", " 0", 0},
        {2, " 5", " 200", " 5", " 100", 1},   {2, " 5", " 100", " 5", " 200", 2},  {2, " 5", " 100", " 5", " 100", 0},
        {2, " 0", "-100", " 5", "000", 2},    {2, " 4", " 9000", " 3", "000", 0},  {1, " 5", " 4999", "0", "000", 0},
        {1, " 5", " 5000", "0", "000", 1},    {1, " 7", " 5000", "0", "000", 1},   {1, " 4", " 9000", "0", "000", 0},
    };
    for (const Board& b : cases) {
        Driver d;
        setUp(d, b);
        d.click("Form3", "Image2");  // the exit confirmation's back activates the board
        d.click("Form15", "Label1");
        SCOPED_TRACE(testing::Message() << b.players << b.jewels1 << b.balance1 << b.jewels2 << b.balance2);
        ASSERT_EQ(d.game.windows().Form3.isOpen(), b.winner == 0);
        if (b.winner == 0)
            continue;
        const game::ResultsWindow& r = d.results();
        EXPECT_TRUE(r.visible());
        EXPECT_TRUE(r.Frame4.visible());
        EXPECT_EQ(r.Image7.visible(), b.players == 2);
        EXPECT_EQ(r.Image8.visible(), b.players == 1);
        EXPECT_EQ(r.Label7.caption(), b.winner == 1 ? "Ahmad" : "Sara");
        // The results show the balance without the leading blank: " 301" on the board becomes
        // "301".
        EXPECT_EQ(r.Label11.caption(), forms::formatPlain(forms::readNumber(b.winner == 1 ? b.balance1 : b.balance2)));
        EXPECT_EQ(r.Label15.caption(), b.players == 1 ? "" : b.winner == 1 ? "Sara" : "Ahmad");
        EXPECT_EQ(r.Label78.caption(), "Ahmad");
        EXPECT_EQ(r.Label122.caption(), b.players == 1 ? "" : "Sara");
    }
}

// Each of the three tests waits for a pending jewel at the board's
// activation; the round clock, which has no such condition, finds the
// winner at its next tick.
TEST(EndOfRoundCheck, aPendingJewelBlocksTheActivationButNotTheClock)
{
    const Board cases[] = {
        {2, " 5", " 300", " 0", " 0", 1},
        {2, " 3", " 0", " 5", " 300", 2},
        {1, " 5", " 5000", "0", "000", 1},
    };
    for (const Board& b : cases) {
        SCOPED_TRACE(testing::Message() << b.players << " players, winner " << b.winner);
        Driver d;
        setUp(d, b);
        // The mark is set after the captions that would otherwise win at once, so it alone keeps
        // the board open through the activation.
        d.board().control("Check99").setVisible(true);
        ASSERT_TRUE(d.click("Form3", "Image2"));
        ASSERT_TRUE(d.click("Form15", "Label1"));  // back: the board's activation
        ASSERT_EQ(d.program.activeWindow(), &d.board());
        ASSERT_TRUE(d.game.windows().Form3.isOpen());
        EXPECT_FALSE(d.game.windows().Form1.isOpen());
        // A clock starting at 900 is far from running out, so the end of the round one second
        // later can only come from the win.
        d.board().startClock("900");
        d.advance(1000);
        ASSERT_FALSE(d.game.windows().Form3.isOpen());
        EXPECT_EQ(d.results().Label7.caption(), b.winner == 1 ? "Ahmad" : "Sara");
        EXPECT_EQ(d.results().Image8.visible(), b.players == 1);
    }
}

// With the clock at 0, the next tick meets both conditions. The win has to be tested first, or the
// player would get the time-out frame in place of the winner's.
TEST(EndOfRoundCheck, aWinBeatsATimeOutInTheSameTick)
{
    Driver d;
    setUp(d, {1, " 5", " 5000", "0", "000", 1});
    d.board().startClock("0");
    d.advance(1000);
    EXPECT_TRUE(d.results().Frame4.visible());
    EXPECT_FALSE(d.results().Frame1.visible());
}

} // namespace

/*
 * Drives whole rounds through Driver on simulated time and checks when the round clock runs out
 * and what it leaves behind. Advancing the scheduler by 1000 ms gives the round clock one tick, so
 * waits in milliseconds stand for exact tick counts. The tests read the clock through the captions
 * of the board's labels and see a time-out as the closing of Form3. Each test builds its own
 * Driver, so no clock state carries over.
 */
#include "question/QuestionWindow.h"
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using testing_support::Driver;

// The display is written before the count is lowered.
TEST(RoundClock, countsDownFromTheTimeChoice)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option2");
    d.click("Form2", "Option3");
    d.click("Form2", "Label11");
    // Each row's display equals the count before that tick: at tick 841 the count is 900 - 840 =
    // 60, shown as 1 and 0, and 59 remains afterwards.
    const struct {
        int tick;
        const char* minutes;
        const char* seconds;
        const char* after;
    } rows[] = {
        {1, " 15", " 0", " 899"}, {2, " 14", " 59", " 898"}, {841, " 1", " 0", " 59"},
        {842, " 0", " 59", " 58"}, {900, " 0", " 1", " 0"},
    };
    int tick = 0;
    for (const auto& row : rows) {
        // Row ticks count from the start, so only the difference is waited: from row 2 to row 841
        // that is 839 seconds.
        d.advance(1000 * (row.tick - tick));
        tick = row.tick;
        EXPECT_EQ(d.board().control("Label37").caption(), row.minutes) << row.tick;
        EXPECT_EQ(d.board().control("Label38").caption(), row.seconds) << row.tick;
        EXPECT_EQ(d.board().control("Label36").caption(), row.after) << row.tick;
    }
    d.advance(1000);  // the 901st tick
    EXPECT_FALSE(d.game.windows().Form3.isOpen());
}

// Names the timers of the open windows that still run, for a failure's message.
std::string runningTimers(const forms::Program& program)
{
    std::string names;
    for (const forms::Window* w : program.windows())
        for (const auto& t : w->timers())
            if (t->enabled())
                names += " " + w->name() + "." + t->name();
    return names;
}

// The round runs out while a question is on display and a Sira window,
// whose countdown runs from its creation, waits hidden for its next one.
TEST(RoundClock, theTimeOutEndsTheRoundOnTheEndOfRoundPage)
{
    Driver d;
    d.startRound(2, "Option3", "<b>x</b>", "Sara");
    const std::int64_t done = d.program.scheduler().now();
    d.board().control("Label9").setCaption(" 4");
    d.openBook();
    ASSERT_NE(d.chooseCategory(banks::CategoryId::Sira), nullptr);
    d.advance(36'000);
    ASSERT_TRUE(d.game.questionWindow(banks::CategoryId::Sira).isOpen());
    // With the 36 seconds before, 886 of the 900 are gone, too few left for the next question to
    // close before the time-out.
    d.advance(850'000);
    d.openBook();
    ASSERT_NE(d.chooseCategory(banks::CategoryId::Quran), nullptr);
    // An absolute time, so that any time the helpers take cannot shift the last second.
    d.program.advanceTo(done + 900'000);
    ASSERT_TRUE(d.game.windows().Form3.isOpen());
    // Without a timer running here, the final check that none runs would prove nothing.
    ASSERT_TRUE(d.program.scheduler().anyRunning());
    d.advance(1000);
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    game::ResultsWindow& r = d.results();
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(d.program.activeWindow(), &r);
    EXPECT_TRUE(r.Frame1.visible());
    EXPECT_TRUE(r.Picture7.visible());
    EXPECT_FALSE(r.Frame4.visible());
    EXPECT_EQ(r.Label78.caption(), "<b>x</b>");
    EXPECT_EQ(r.Label122.caption(), "Sara");
    EXPECT_TRUE(r.Label119.visible());
    EXPECT_TRUE(r.Label120.visible());
    // Nothing runs after the time-out: no question's clock, no countdown, no round clock.
    EXPECT_FALSE(d.program.scheduler().anyRunning()) << "still running:" << runningTimers(d.program);
}

TEST(RoundClock, aOnePlayerTimeOutHidesTheGridSwitches)
{
    Driver d;
    d.startRound(1, "Option3");
    d.advance(901'000);
    EXPECT_FALSE(d.results().Label119.visible());
    EXPECT_FALSE(d.results().Label120.visible());
}

TEST(RoundClock, withoutTimeChoiceTheBoardTimesOutOnTheTick1802)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option2");
    // The count starts at 1801, so this many ticks bring it to zero and the next one ends the
    // round.
    d.advance(1'801'000);
    EXPECT_TRUE(d.game.windows().Form3.isOpen());
    d.advance(1000);
    EXPECT_FALSE(d.game.windows().Form3.isOpen());
}

TEST(RoundClock, unlimitedStopsTheClockAndAChoiceStartsItAgain)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option2");
    d.click("Form2", "Option6");
    d.advance(10'000'000);
    EXPECT_EQ(d.board().control("Label37").caption(), "");
    // The count keeps its starting value, since no tick came before the clock stopped.
    EXPECT_EQ(d.board().control("Label36").caption(), "1801");
    d.click("Form2", "Option5");
    d.advance(1000);
    EXPECT_EQ(d.board().control("Label37").caption(), " 45");
    EXPECT_EQ(d.board().control("Label38").caption(), " 0");
}

} // namespace

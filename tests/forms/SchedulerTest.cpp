/*
 * Checks when and in what order timers tick while the tests move the clock by hand. Timers made
 * through the fixture write their name and the current time to one log, as in "fast@400", so a
 * single comparison covers both order and timing.
 */
#include "forms/Program.h"
#include "forms/Timer.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forms {
namespace {

struct SchedulerTest : ::testing::Test {
    Program program;
    Window window{program, {.name = "W", .clientWidth = 1000, .clientHeight = 1000}};
    std::vector<std::string> log;

    Timer& timer(const char* name, int interval, bool enabled = true)
    {
        Timer& t = window.addTimer(name, interval, enabled);
        t.onTick = [this, name] { log.push_back(name + std::string("@") + std::to_string(program.scheduler().now())); };
        return t;
    }
};

TEST_F(SchedulerTest, firesInOrderOfDueTimeThenOfSwitchingOn)
{
    timer("slow", 1000);
    timer("fast", 400);
    timer("same", 1000);
    program.advance(2000);
    // At 2000 all three are due and tick in the order of switching on: fast, which last ticked at
    // 1600, still goes between slow and same.
    EXPECT_EQ(log, (std::vector<std::string>{"fast@400", "fast@800", "slow@1000", "same@1000", "fast@1200",
                                             "fast@1600", "slow@2000", "fast@2000", "same@2000"}));
}

TEST_F(SchedulerTest, switchingOnARunningTimerKeepsItsPhase)
{
    Timer& t = timer("t", 1000);
    program.advance(600);
    // The tick stays due at 1000; a restarted interval would move it to 1600 and leave the log
    // empty.
    t.setEnabled(true);
    program.advance(400);
    EXPECT_EQ(log, std::vector<std::string>{"t@1000"});
}

TEST_F(SchedulerTest, aTimerSwitchedOffInsideATickDoesNotFireAgain)
{
    Timer& t = timer("t", 1);
    int ticks = 0;
    t.onTick = [&] {
        if (++ticks == 3)
            t.setEnabled(false);
    };
    program.advance(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(program.scheduler().anyRunning());
}

TEST_F(SchedulerTest, coalescedPassesTickEachTimerOnceAndKeepThePhase)
{
    timer("fast", 1);
    timer("clock", 1000);
    program.advanceTo(2500, true);  // a busy moment of two and a half seconds
    EXPECT_EQ(log, (std::vector<std::string>{"fast@1", "clock@1000"}));
    log.clear();
    program.advanceTo(3000, true);
    // The busy pass ended at 2500, so fast goes on at 2501, while clock keeps to multiples of 1000
    // and its missed tick at 2000 is dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"fast@2501", "clock@3000"}));
}

TEST_F(SchedulerTest, aClosedWindowsTimersNeverTickAgain)
{
    Timer& t = timer("t", 1000);
    program.advance(1000);
    window.close();
    t.setEnabled(true);
    program.advance(5000);
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
} // namespace forms

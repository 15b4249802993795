#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Timer;

// Fires due timers in the order of their due times, ties broken by the order
// in which they were switched on. The time is virtual: tests advance it
// explicitly, and the front end advances it from the real clock.
class Scheduler {
public:
    std::int64_t now() const { return now_; }

    // Runs every tick due up to the given time, moving the clock to each due
    // time in turn. With coalesce set, each timer ticks at most once per call
    // and a late timer keeps its phase: this is how a real event loop
    // delivers ticks after a busy moment.
    void advanceTo(std::int64_t time, bool coalesce = false);
    void advance(std::int64_t ms) { advanceTo(now_ + ms); }

    // The due time of the next tick, if any timer runs.
    std::optional<std::int64_t> nextDue() const;
    bool anyRunning() const { return !running_.empty(); }
    // Ticks a 1 ms timer once more, as fast as ticks can be delivered: at
    // its due time, or at the given time where it is due later, what falls
    // due before it running first. False when no 1 ms timer runs.
    bool tickFastTimer(std::int64_t latest);
    bool anyFastRunning() const;

    // Delivers each tick, so that the owner can open an event scope around
    // it; returns false once the program has ended and nothing may run.
    std::function<bool(Timer&)> fire;

private:
    friend class Timer;
    void start(Timer& timer);
    void stop(Timer& timer);
    // Which of two timers ticks first: the earlier due, the earlier switched on.
    static bool before(const Timer& a, const Timer& b);
    Timer* earliest() const;

    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Timer*> running_;
};

} // namespace forms

/*
 * Keeps the running timers as an unordered list of pointers it does not own, and moves a virtual
 * clock from one due time to the next. The earliest timer is searched for afresh before each tick,
 * so handlers may start or stop timers in between.
 */
#include "forms/Scheduler.h"

#include "forms/Timer.h"

#include <algorithm>

namespace forms {

void Scheduler::start(Timer& timer)
{
    timer.due_ = now_ + timer.interval_;
    timer.order_ = nextOrder_++;
    running_.push_back(&timer);
}

void Scheduler::stop(Timer& timer)
{
    running_.erase(std::remove(running_.begin(), running_.end(), &timer), running_.end());
}

bool Scheduler::before(const Timer& a, const Timer& b)
{
    return a.due_ < b.due_ || (a.due_ == b.due_ && a.order_ < b.order_);
}

Timer* Scheduler::earliest() const
{
    Timer* best = nullptr;
    for (Timer* t : running_)
        if (!best || before(*t, *best))
            best = t;
    return best;
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    if (const Timer* t = earliest())
        return t->due_;
    return std::nullopt;
}

bool Scheduler::anyFastRunning() const
{
    return std::any_of(running_.begin(), running_.end(), [](const Timer* t) { return t->interval_ == 1; });
}

bool Scheduler::tickFastTimer(std::int64_t latest)
{
    Timer* fast = nullptr;
    for (Timer* t : running_)
        if (t->interval_ == 1 && (!fast || before(*t, *fast)))
            fast = t;
    if (!fast)
        return false;
    // A due time later than both now and the given time is pulled forward; an earlier one stands.
    fast->due_ = std::min(fast->due_, std::max(now_, latest));
    // Ticks that pile up at the same time take the 1 ms timers in turn.
    fast->order_ = nextOrder_++;
    advanceTo(fast->due_);
    return true;
}

void Scheduler::advanceTo(std::int64_t time, bool coalesce)
{
    while (Timer* t = earliest()) {
        if (t->due_ > time)
            break;
        now_ = std::max(now_, t->due_);
        std::int64_t next = t->due_ + t->interval_;
        // Skips missed ticks but keeps the phase: due 100, interval 30, time 170 gives 170 + 30 -
        // 70 % 30 = 190.
        if (coalesce && next <= time)
            next = time + t->interval_ - (time - t->due_) % t->interval_;
        // Stored before the handler runs, so a restart inside it has the last word.
        t->due_ = next;
        if (fire) {
            // The clock then stays at this tick's time.
            if (!fire(*t))
                return;
        } else if (t->onTick) {
            t->onTick();
        }
    }
    now_ = std::max(now_, time);
}

} // namespace forms

/*
 * Enters a window's timer in the scheduler's running list when switched on and takes it out when
 * switched off, which the destructor also does.
 */
#include "forms/Timer.h"

#include "forms/Program.h"
#include "forms/Window.h"

namespace forms {

// An interval of at least 1 keeps advanceTo() moving forward and its remainder defined.
Timer::Timer(Window& window, std::string name, int intervalMs, bool enabled)
    : window_(window), name_(std::move(name)), interval_(intervalMs < 1 ? 1 : intervalMs)
{
    setEnabled(enabled);
}

Timer::~Timer() { stopForGood(); }

void Timer::setEnabled(bool enabled)
{
    if (stoppedForGood_ || enabled_ == enabled)
        return;
    enabled_ = enabled;
    Scheduler& scheduler = window_.program().scheduler();
    if (enabled)
        scheduler.start(*this);
    else
        scheduler.stop(*this);
}

void Timer::stopForGood()
{
    // Comes before the flag, which makes setEnabled() ignore calls.
    setEnabled(false);
    stoppedForGood_ = true;
}

} // namespace forms

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

class Scheduler;
class Window;

// A timer of a window. It ticks while its window is hidden or disabled and
// stops for good when the window closes. An interval of 1 ms means as fast
// as ticks can be delivered.
class Timer {
public:
    Timer(Window& window, std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    Window& window() const { return window_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    // Switching on a timer that runs already keeps its phase.
    void setEnabled(bool enabled);
    // Stops the timer for good; the window is closing.
    void stopForGood();

    std::function<void()> onTick;

private:
    friend class Scheduler;
    Window& window_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    bool stoppedForGood_ = false;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;  // breaks ties between timers due at the same time
};

} // namespace forms

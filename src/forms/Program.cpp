/*
 * Runs the program's events and keeps the list of open windows, ordered from back to front.
 * Clicks, typed text and timer ticks pass through run(), which counts nesting, does nothing once
 * the program has ended, and frees windows discarded during an event when the outermost run is
 * over. Showing, hiding and closing a window also settle which one is active.
 */
#include "forms/Program.h"

#include "forms/Window.h"

#include <algorithm>

namespace forms {

namespace {

// One step of splitmix64: a good spread of a seed into 64 random bits.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

Program::Program()
{
    scheduler_.fire = [this](Timer& timer) {
        if (ended_)
            return false;
        run([&timer] {
            if (timer.enabled() && timer.onTick)
                timer.onTick();
        });
        return !ended_;
    };
}

Program::~Program()
{
    // Windows are owned by the game's window slots; nothing to free here but
    // the windows closed in the last event.
    closedWindows_.clear();
}

double Program::reseededUniform()
{
    const std::uint64_t seed = seedSource ? seedSource() : static_cast<std::uint64_t>(scheduler_.now());
    // The shift leaves 53 bits, which a double holds exactly, so the result stays below 1. Equal
    // seeds give equal numbers.
    return static_cast<double>(mix(seed) >> 11) * 0x1.0p-53;
}

void Program::run(const std::function<void()>& work)
{
    if (ended_)
        return;
    struct Depth {
        Program& p;
        explicit Depth(Program& program) : p(program) { ++p.depth_; }
        ~Depth()
        {
            if (--p.depth_ == 0)
                p.closedWindows_.clear();
        }
    } depth(*this);
    try {
        work();
    } catch (const ProgramEnded&) {
        // A nested run passes the end on, so the outer handlers stop too; the outermost one
        // swallows it.
        if (depth_ > 1)
            throw;
    }
}

void Program::click(Window& window, int x, int y)
{
    run([&] { window.clickAt({x, y}); });
}

void Program::typeText(Window& window, const char* textBox, std::string text)
{
    run([&] {
        Control& box = window.control(textBox);
        if (!window.closed() && box.enabledWithContainers())
            box.setText(std::move(text));
    });
}

void Program::advance(std::int64_t ms) { advanceTo(scheduler_.now() + ms); }

void Program::advanceTo(std::int64_t time, bool coalesce)
{
    if (!ended_)
        scheduler_.advanceTo(time, coalesce);
}

void Program::end()
{
    ended_ = true;
    noteChange();
    // Unwinds the calling handler up to run(), so nothing after a call to end() executes there.
    throw ProgramEnded{};
}

void Program::setTitleFrame(FrameSize frame)
{
    if (frame == titleFrame_)
        return;
    titleFrame_ = frame;
    for (Window* w : windows_)
        if (w->titled() && w->centred_)
            w->centreOnScreen();
}

void Program::open(Window& window)
{
    // Listed before load(), so a show() made while loading finds the window and can raise it.
    windows_.push_back(&window);
    window.noteChange();
    window.load();
}

void Program::makeActive(Window& window)
{
    active_ = &window;
    window.activate();
}

void Program::show(Window& window)
{
    window.visible_ = true;
    auto it = std::find(windows_.begin(), windows_.end(), &window);
    if (it != windows_.end()) {
        // The end of the list is the front; activateTopmost() searches from there.
        windows_.erase(it);
        windows_.push_back(&window);
    }
    window.noteChange();
    if (window.enabled_ && active_ != &window)
        makeActive(window);
}

void Program::hide(Window& window)
{
    if (!window.visible_)
        return;
    window.visible_ = false;
    window.noteChange();
    if (active_ == &window) {
        // Cleared first, since no other window may qualify and active_ would then keep pointing at
        // this one.
        active_ = nullptr;
        activateTopmost();
    }
}

void Program::close(Window& window)
{
    window.closed_ = true;
    window.unload();
    for (auto& timer : window.timers_)
        timer->stopForGood();
    window.visible_ = false;
    windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
    window.noteChange();
    if (active_ == &window) {
        active_ = nullptr;
        activateTopmost();
    }
}

void Program::activateTopmost()
{
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        Window& w = **it;
        if (w.visible_ && w.enabled_) {
            makeActive(w);
            return;
        }
    }
}

void Program::discard(std::unique_ptr<Window> window)
{
    // During an event a handler of this window may still be running, so the window is kept until
    // the outermost run ends; otherwise it is destroyed here.
    if (depth_ > 0)
        closedWindows_.push_back(std::move(window));
}

} // namespace forms

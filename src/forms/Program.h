#pragma once

#include "forms/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

class Window;

// Thrown by end(): unwinds whatever handler ended the program, so that no
// statement, handler, unload or timer runs after it.
struct ProgramEnded {};

// The program: its open windows in stacking order, the active window, the
// scheduler of all timers, the screen and the clock-seeded random draws.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Scheduler& scheduler() { return scheduler_; }

    struct ScreenSize {
        int width;   // twips
        int height;  // twips
    };
    ScreenSize screen() const { return screen_; }
    void setScreen(ScreenSize screen) { screen_ = screen; }

    // What a title bar and its border add to a window's client area, in
    // twips, as the window manager draws them: nothing until the front end
    // learns it. A window centred on the screen is centred again by its new
    // outer size.
    struct FrameSize {
        int width = 0;   // twips
        int height = 0;  // twips
        bool operator==(const FrameSize&) const = default;
    };
    FrameSize titleFrame() const { return titleFrame_; }
    void setTitleFrame(FrameSize frame);

    // The random draws of the game: reseeds the generator from the clock,
    // then takes a uniform number in [0, 1). By default the seed is the
    // scheduler's time, so a round on the virtual clock is repeatable.
    double reseededUniform();
    std::function<std::uint64_t()> seedSource;

    // Open windows from the bottom of the stack to its top.
    const std::vector<Window*>& windows() const { return windows_; }
    Window* activeWindow() const { return active_; }

    // Entry points of the outside world. Each opens an event scope; windows
    // closed inside it are freed when the outermost scope ends.
    void click(Window& window, int x, int y);
    void typeText(Window& window, const char* textBox, std::string text);
    void advance(std::int64_t ms);
    void advanceTo(std::int64_t time, bool coalesce = false);

    // Ends the program at once.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // Counts every change that the player could see; the front end repaints
    // when it moves.
    std::uint64_t revision() const { return revision_; }
    std::uint64_t noteChange() { return ++revision_; }

    // Window lifetimes, used by Window and WindowSlot.
    void open(Window& window);
    void show(Window& window);
    void hide(Window& window);
    void close(Window& window);
    // Takes the object of a closed window that its slot lets go: it lives
    // on until the outermost event has been handled.
    void discard(std::unique_ptr<Window> window);

    std::uint64_t nextWindowId() { return ++windowIds_; }

    // Runs a piece of work as one outside event.
    void run(const std::function<void()>& work);

private:
    void activateTopmost();
    void makeActive(Window& window);

    Scheduler scheduler_;
    ScreenSize screen_{1024 * 15, 768 * 15};
    FrameSize titleFrame_{};
    std::vector<Window*> windows_;
    Window* active_ = nullptr;
    std::vector<std::unique_ptr<Window>> closedWindows_;
    int depth_ = 0;
    bool ended_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t windowIds_ = 0;
};

} // namespace forms

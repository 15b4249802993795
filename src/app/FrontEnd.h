#pragma once

#include "forms/Program.h"
#include "game/Game.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace app {

class WindowView;
struct ViewEvents;

// Joins the game to Qt: mirrors every open window in a WindowView, repaints
// what changed after each event, and advances the game's scheduler from a
// clock. It knows no rule of the game.
class FrontEnd : public QObject {
public:
    // Milliseconds from any fixed start.
    using Clock = std::function<std::int64_t()>;
    // Real: the event loop drives the game from the real clock. Manual: the
    // caller moves the game's clock (the snapshot tool, most front-end tests).
    enum class Time { Real, Manual };
    explicit FrontEnd(Time time = Time::Real);
    // The event loop drives the game from the clock given, as from the real
    // one; tests advance it and then call clockMoved().
    explicit FrontEnd(Clock clock);
    ~FrontEnd() override;

    forms::Program& program() { return program_; }
    game::Game& game() { return game_; }

    void start();
    // Moves the game's clock ahead at once, as if that much time had passed.
    void skip(std::int64_t ms);
    // The injected clock moved: what is due now runs on the next pass of the
    // event loop.
    void clockMoved();
    // Brings the widgets in step with the model; called after every event.
    void sync();
    WindowView* viewOf(const forms::Window& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncViews();
    WindowView& viewFor(forms::Window& window);
    // Shows the views of windows that have just been shown; true if any.
    bool showNewWindows();
    // Stacks the views as the model stacks its windows, if that changed.
    void restack();
    // The view of the window that a window is shown over, if it is open.
    QWidget* viewShownUnder(const forms::Window& window) const;
    void painted(std::uint64_t windowId);
    // Each shown window stands over the window it is shown over, if open.
    void standOverAsShown();
    void disposeClosedViews();
    void pressed(std::uint64_t windowId);
    // What each view asks of the front end around the player's input.
    ViewEvents viewEvents();
    bool isOpen(std::uint64_t windowId) const;
    std::int64_t now() const;
    // Runs what is due by now, so that the input that follows happens at its
    // real time and a timer it switches on is due one interval after it.
    void catchUp();
    void pump();
    void runFastTimersAhead();
    void scheduleNextTick();
    static void dispose(std::unique_ptr<WindowView> view);

    forms::Program program_;
    game::Game game_;
    Clock clock_;  // empty when the caller moves the game's clock
    QElapsedTimer elapsed_;
    QTimer ticker_;
    std::int64_t skipped_ = 0;
    std::map<std::uint64_t, std::unique_ptr<WindowView>> views_;
    // Windows just shown that have not been painted yet.
    std::set<std::uint64_t> unpainted_;
    QTimer paintWait_;
    std::uint64_t syncedRevision_ = ~0ull;
    std::uint64_t stackedFor_ = ~0ull;
    bool syncing_ = false;
    bool resync_ = false;
};

} // namespace app

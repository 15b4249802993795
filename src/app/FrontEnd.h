#pragma once

#include "forms/Program.h"
#include "round/Game.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

namespace app {

class WindowView;

// Joins the game to Qt: mirrors every open window in a WindowView, repaints
// what changed after each event, and advances the game's scheduler from the
// real clock. It knows no rule of the game.
class FrontEnd : public QObject {
public:
    enum class Time { Real, Manual };
    explicit FrontEnd(Time time = Time::Real);
    ~FrontEnd() override;

    forms::Program& program() { return program_; }
    game::Game& game() { return game_; }

    void start();
    // Moves the game's clock ahead at once, as if that much time had passed.
    void skip(std::int64_t ms);
    // Brings the widgets in step with the model; called after every event.
    void sync();
    WindowView* viewOf(const forms::Window& window) const;

private:
    void pump();
    void scheduleNextTick();
    static void retire(std::unique_ptr<WindowView> view);

    forms::Program program_;
    game::Game game_;
    Time time_;
    QElapsedTimer clock_;
    QTimer ticker_;
    std::int64_t skipped_ = 0;
    std::map<std::uint64_t, std::unique_ptr<WindowView>> views_;
    std::uint64_t syncedRevision_ = ~0ull;
    std::uint64_t stackedFor_ = ~0ull;
};

} // namespace app

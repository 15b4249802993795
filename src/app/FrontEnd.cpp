#include "app/FrontEnd.h"

#include "app/WindowView.h"
#include "forms/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <chrono>

namespace app {

FrontEnd::FrontEnd(Time time) : game_(program_), time_(time)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        program_.setScreen({size.width() * forms::kTwipsPerPixel, size.height() * forms::kTwipsPerPixel});
    }
    if (time_ == Time::Real) {
        // Every draw reseeds from the system clock, so rounds differ run to run.
        program_.seedSource = [] {
            return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        };
    }
    ticker_.setSingleShot(true);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, [this] { pump(); });
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::start()
{
    clock_.start();
    game_.start();
    sync();
}

void FrontEnd::skip(std::int64_t ms)
{
    skipped_ += ms;
    program_.advance(ms);
    sync();
}

void FrontEnd::pump()
{
    program_.advanceTo(clock_.elapsed() + skipped_, true);
    sync();
}

void FrontEnd::scheduleNextTick()
{
    if (time_ != Time::Real || program_.ended())
        return;
    const auto due = program_.scheduler().nextDue();
    if (!due) {
        ticker_.stop();  // nothing runs: the program waits for a click and uses no time
        return;
    }
    const qint64 delay = std::max<qint64>(0, *due - (clock_.elapsed() + skipped_));
    ticker_.start(static_cast<int>(std::min<qint64>(delay, 1 << 30)));
}

void FrontEnd::retire(std::unique_ptr<WindowView> view)
{
    // The view may be the one whose mouse event is being delivered right now.
    view->hide();
    view.release()->deleteLater();
}

WindowView* FrontEnd::viewOf(const forms::Window& window) const
{
    auto it = views_.find(window.id());
    return it == views_.end() ? nullptr : it->second.get();
}

void FrontEnd::sync()
{
    if (program_.ended()) {
        for (auto& [id, view] : views_)
            retire(std::move(view));
        views_.clear();
        QCoreApplication::exit(0);
        return;
    }
    if (program_.revision() != syncedRevision_) {
        syncedRevision_ = program_.revision();
        const auto& windows = program_.windows();
        // Views of closed windows go first.
        for (auto it = views_.begin(); it != views_.end();) {
            const bool open = std::any_of(windows.begin(), windows.end(),
                                          [&](const forms::Window* w) { return w->id() == it->first; });
            if (open) {
                ++it;
            } else {
                retire(std::move(it->second));
                it = views_.erase(it);
            }
        }
        std::uint64_t stacking = 0;
        for (forms::Window* w : windows) {
            auto& view = views_[w->id()];
            if (!view)
                view = std::make_unique<WindowView>(*w, [this] { sync(); });
            // A disabled window takes no click (the model decides that) but is
            // drawn as it is; only its own disabled controls are greyed.
            view->sync();
            if (view->isVisible() != w->visible())
                view->setVisible(w->visible());
            stacking = stacking * 31 + w->id();
        }
        if (stacking != stackedFor_) {
            stackedFor_ = stacking;
            for (forms::Window* w : windows)
                if (w->visible())
                    views_[w->id()]->raise();
            if (const forms::Window* active = program_.activeWindow())
                if (WindowView* v = viewOf(*active))
                    v->activateWindow();
        }
    }
    scheduleNextTick();
}

} // namespace app

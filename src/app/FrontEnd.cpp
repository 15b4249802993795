#include "app/FrontEnd.h"

#include "app/Look.h"
#include "app/NativeWindow.h"
#include "app/WindowView.h"
#include "forms/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace app {

namespace {

// How far ahead of the real clock the ticks of a 1 ms timer may run, and
// how much wall time one pass of the event loop gives them.
constexpr std::int64_t kFrameMs = 16;
constexpr std::int64_t kFastBudgetMs = 8;

} // namespace

FrontEnd::FrontEnd(Time time) : game_(program_)
{
    if (time == Time::Real) {
        clock_ = [this] { return elapsed_.elapsed(); };
        // Every draw reseeds from the system clock, so rounds differ run to run.
        program_.seedSource = [] {
            return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        };
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        program_.setScreen({size.width() * forms::kTwipsPerPixel, size.height() * forms::kTwipsPerPixel});
    }
    // A window that is never painted (one the window manager keeps off
    // the screen) holds back the windows beneath it no longer than this.
    paintWait_.setSingleShot(true);
    paintWait_.setInterval(100);
    connect(&paintWait_, &QTimer::timeout, this, [this] {
        unpainted_.clear();
        sync();
    });
    ticker_.setSingleShot(true);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, [this] { pump(); });
}

FrontEnd::FrontEnd(Clock clock) : FrontEnd(Time::Manual) { clock_ = std::move(clock); }

FrontEnd::~FrontEnd() = default;

void FrontEnd::start()
{
    elapsed_.start();
    if (clock_)
        program_.advanceTo(clock_());
    game_.start();
    sync();
    // A moment after the first window has been painted, while the splash
    // shows, the faces of the later windows are set up.
    if (clock_)
        qApp->installEventFilter(this);
}

bool FrontEnd::eventFilter(QObject* watched, QEvent* event)
{
    // A window is painted as its first exposure is handled, whatever of it
    // its own controls cover.
    if (event->type() == QEvent::Expose)
        for (const auto& [id, view] : views_)
            if (static_cast<QObject*>(view->windowHandle()) == watched && unpainted_.contains(id)) {
                watched->removeEventFilter(this);
                painted(id);
                break;
            }
    if (event->type() == QEvent::Paint && dynamic_cast<WindowView*>(watched)) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(100, this, [] { warmFaces(); });
    }
    return false;
}

std::int64_t FrontEnd::now() const { return clock_() + skipped_; }

void FrontEnd::skip(std::int64_t ms)
{
    skipped_ += ms;
    program_.advance(ms);
    sync();
}

void FrontEnd::clockMoved() { scheduleNextTick(); }

void FrontEnd::catchUp()
{
    if (clock_)
        program_.advanceTo(now(), true);
}

void FrontEnd::pump()
{
    catchUp();
    runFastTimersAhead();
    sync();
}

void FrontEnd::runFastTimersAhead()
{
    // A 1 ms timer ticks as fast as ticks can be delivered: while one runs,
    // it ticks again and again within this pass, without a repaint between
    // its ticks, for a little wall time at most. Its ticks run ahead of the
    // real clock by a frame at most, and so does anything else that falls
    // due meanwhile. A draw that needs many tries shows its question within
    // a frame.
    if (!clock_)
        return;
    QElapsedTimer spent;
    spent.start();
    while (!program_.ended() && spent.elapsed() < kFastBudgetMs)
        if (!program_.scheduler().tickFastTimer(now() + kFrameMs))
            return;
}

void FrontEnd::scheduleNextTick()
{
    if (!clock_ || program_.ended())
        return;
    const auto due = program_.scheduler().nextDue();
    if (!due) {
        ticker_.stop();  // nothing runs: the program waits for a click and uses no time
        return;
    }
    // While a 1 ms timer runs, every pass of the event loop ticks it.
    const bool fast = program_.scheduler().anyFastRunning();
    const qint64 delay = fast ? 0 : std::max<qint64>(0, *due - now());
    ticker_.start(static_cast<int>(std::min<qint64>(delay, 1 << 30)));
}

void FrontEnd::dispose(std::unique_ptr<WindowView> view)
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
    // Qt may hand back an event while the views are brought in step; what it
    // changes is brought in step when this pass ends.
    if (syncing_) {
        resync_ = true;
        return;
    }
    syncing_ = true;
    do {
        resync_ = false;
        syncViews();
    } while (resync_ && !program_.ended());
    syncing_ = false;
    scheduleNextTick();
}

bool FrontEnd::isOpen(std::uint64_t windowId) const
{
    const auto& open = program_.windows();
    return std::any_of(open.begin(), open.end(), [&](const forms::Window* w) { return w->id() == windowId; });
}

ViewEvents FrontEnd::viewEvents()
{
    return {.beforeInput =
                [this](std::uint64_t windowId) {
                    catchUp();
                    return isOpen(windowId);
                },
            .afterEvent = [this] { sync(); },
            .busy = [this] { return syncing_; },
            .pressed = [this](std::uint64_t windowId) { pressed(windowId); }};
}

QWidget* FrontEnd::viewShownUnder(const forms::Window& window) const
{
    if (window.shownOver().empty())
        return nullptr;
    for (const forms::Window* w : program_.windows())
        if (w != &window && w->name() == window.shownOver())
            return viewOf(*w);
    return nullptr;
}

void FrontEnd::painted(std::uint64_t windowId)
{
    if (unpainted_.erase(windowId) && unpainted_.empty()) {
        paintWait_.stop();
        // The window just painted is on the screen: now the windows beneath
        // it change, in a pass of their own.
        QMetaObject::invokeMethod(this, [this] { sync(); }, Qt::QueuedConnection);
    }
}

void FrontEnd::pressed(std::uint64_t windowId)
{
    // A window manager raises a window that is clicked, even one that takes
    // no click; the windows that the game shows over it go back on top.
    const auto& windows = program_.windows();
    auto topmost = std::find_if(windows.rbegin(), windows.rend(), [](const forms::Window* w) { return w->visible(); });
    if (topmost == windows.rend() || (*topmost)->id() == windowId)
        return;
    stackedFor_ = ~0ull;
    QMetaObject::invokeMethod(this, [this] { sync(); }, Qt::QueuedConnection);
}

WindowView& FrontEnd::viewFor(forms::Window& w)
{
    auto& view = views_[w.id()];
    if (!view)
        view = std::make_unique<WindowView>(w, viewEvents());
    return *view;
}

bool FrontEnd::showNewWindows()
{
    bool shown = false;
    for (forms::Window* w : program_.windows()) {
        WindowView& view = viewFor(*w);
        if (!w->visible() || view.isVisible())
            continue;
        view.sync();
        QWidget* over = viewShownUnder(*w);
        prepareToShow(view, *w, over);
        // On the real event loop the windows beneath change only once this
        // one has been painted, so that no frame shows them bare.
        if (clock_) {
            unpainted_.insert(w->id());
            view.windowHandle()->installEventFilter(this);
        }
        view.show();
        justShown(view, *w, over);
        shown = true;
    }
    return shown;
}

void FrontEnd::restack()
{
    const auto& windows = program_.windows();
    std::uint64_t stacking = 0;
    for (const forms::Window* w : windows)
        stacking = stacking * 31 + w->id();
    if (stacking == stackedFor_)
        return;
    stackedFor_ = stacking;
    for (forms::Window* w : windows)
        if (w->visible())
            views_[w->id()]->raise();
    if (const forms::Window* active = program_.activeWindow())
        if (WindowView* v = viewOf(*active))
            v->activateWindow();
}

void FrontEnd::syncViews()
{
    if (program_.ended()) {
        for (auto& [id, view] : views_)
            dispose(std::move(view));
        views_.clear();
        QCoreApplication::exit(0);
        return;
    }
    if (program_.revision() != syncedRevision_) {
        // Windows that show come first and windows that go come last, so that
        // a hand-over never bares the desktop: the next window is on the
        // screen before the one it replaces leaves it. On the real event loop
        // the windows that stay beneath a new window change only once it has
        // been painted; one that closed before it was painted holds nothing
        // back.
        std::erase_if(unpainted_, [this](std::uint64_t id) { return !isOpen(id); });
        if (showNewWindows() && !unpainted_.empty())
            paintWait_.start();
        const bool holdBack = !unpainted_.empty();
        if (holdBack) {
            for (std::uint64_t id : unpainted_)
                views_[id]->sync();
        } else {
            syncedRevision_ = program_.revision();
            // A disabled window takes no click (the model decides that) but
            // is drawn as it is; only its own disabled controls are greyed.
            for (forms::Window* w : program_.windows())
                viewFor(*w).sync();
        }
        restack();
        standOverAsShown();
        if (!holdBack)
            for (forms::Window* w : program_.windows())
                if (!w->visible() && views_[w->id()]->isVisible())
                    views_[w->id()]->hide();
        disposeClosedViews();
        return;
    }
    restack();
}

void FrontEnd::standOverAsShown()
{
    // A window that stays open while the window it was shown over closes
    // (the exit confirmation over a board that timed out) stands over
    // nothing, and over the next board when it is shown again.
    for (forms::Window* w : program_.windows()) {
        WindowView& view = *views_[w->id()];
        if (view.isVisible())
            standOver(view, viewShownUnder(*w));
    }
}

void FrontEnd::disposeClosedViews()
{
    // The view of a closed window goes at once: nothing it shows may be
    // drawn or clicked once its window has gone.
    for (auto it = views_.begin(); it != views_.end();) {
        if (isOpen(it->first)) {
            ++it;
        } else {
            dispose(std::move(it->second));
            it = views_.erase(it);
        }
    }
}

} // namespace app

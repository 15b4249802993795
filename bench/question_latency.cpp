// The time from a click on a category of the board's chooser to its question
// painted, through the real front end on its real clock: a mouse press and
// release on the board's window, then the event loop, until the question
// window's label has been painted with the question's text and the event
// loop has finished that pass.
//
//   bench_question_latency first CATEGORY  the bank's first question of a
//       round, in a program that has shown no question yet; prints one time
//   bench_question_latency last COUNT      the bank's last free question:
//       all its other questions are marked asked, so the draw misses until
//       it hits the one free slot; prints COUNT times, one a line
//
// Times are in milliseconds.
#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "banks/Banks.h"
#include "forms/Window.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/SetupWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_question_latency: %s\n", what);
    std::exit(1);
}

// Runs the event loop for a while, as a player who takes a moment.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes when the question window's label has been painted showing its
// question, once the pass of the event loop that painted it is over.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(forms::WindowSlot<game::QuestionWindow>& slot) : slot_(slot) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool painted() const { return painted_.has_value(); }
    Clock::time_point paintedAt() const { return *painted_; }
    QEventLoop loop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || seen_ || watched->objectName() != QLatin1String("Label1"))
            return false;
        auto* label = qobject_cast<QLabel*>(watched);
        auto* view = label ? dynamic_cast<app::WindowView*>(label->window()) : nullptr;
        const game::QuestionWindow* window = slot_.ifOpen();
        if (!view || !window || &view->window() != window || window->Label1.caption().empty() ||
            label->text() != QString::fromStdString(window->Label1.caption()))
            return false;
        seen_ = true;
        QTimer::singleShot(0, this, [this] {
            painted_ = Clock::now();
            loop.quit();
        });
        return false;
    }

private:
    forms::WindowSlot<game::QuestionWindow>& slot_;
    bool seen_ = false;
    std::optional<Clock::time_point> painted_;
};

class Bench {
public:
    app::FrontEnd frontEnd;  // on the real clock

    Bench()
    {
        frontEnd.start();
        frontEnd.skip(15'000);  // past the splash
        forms::Window& setup = frontEnd.game().windows().Form2();
        click(setup, "Option1");
        click(setup, "Option5");
        click(setup, "Label11");
        if (!frontEnd.game().windows().Form3.isOpen())
            fail("the round did not start");
        settle(200);
    }

    game::BoardWindow& board() { return *frontEnd.game().windows().Form3.ifOpen(); }

    // A click where the control shows, through the model's hit test.
    void click(forms::Window& window, const std::string& control)
    {
        const auto p = window.visiblePoint(window.control(control));
        if (!p)
            fail(("cannot click " + control).c_str());
        frontEnd.program().click(window, p->x, p->y);
        frontEnd.sync();
    }

    // Opens a closed book that hides no jewel, so that the chooser opens.
    void openBook()
    {
        for (const game::BoardCell& cell : game::boardCells())
            if (board().cell(cell.number).visible() && !board().cellFlag(cell.number).visible()) {
                click(board(), cell.control);
                if (!board().chooserOpen())
                    fail("the chooser did not open");
                settle(50);
                return;
            }
        fail("no book left to open");
    }

    // A real mouse click on the chooser's entry, and the time until its
    // question has been painted, in milliseconds.
    double timedChoice(banks::CategoryId id)
    {
        game::BoardWindow& b = board();
        app::WindowView* view = frontEnd.viewOf(b);
        const auto at = b.visiblePoint(b.chooserLabel(id));
        if (!view || !at)
            fail("the chooser's entry cannot be clicked");
        const QPointF point(at->x / forms::kTwipsPerPixel, at->y / forms::kTwipsPerPixel);
        PaintWatch watch(frontEnd.game().questionWindow(id));
        QMouseEvent press(QEvent::MouseButtonPress, point, view->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        const Clock::time_point start = Clock::now();
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &release);
        QTimer::singleShot(10'000, &watch.loop, &QEventLoop::quit);
        if (!watch.painted())
            watch.loop.exec();
        if (!watch.painted())
            fail("the question was not painted within ten seconds");
        return std::chrono::duration<double, std::milli>(watch.paintedAt() - start).count();
    }

    // Lets the question run its course on the game's clock until it closes.
    void closeQuestion()
    {
        frontEnd.skip(35'000);
        settle(20);
    }
};

int first(int category)
{
    if (category < 0 || category >= banks::kCategoryCount)
        fail("no such category");
    Bench bench;
    bench.openBook();
    std::printf("%.3f\n", bench.timedChoice(banks::kAllCategories[static_cast<std::size_t>(category)]));
    return 0;
}

int last(int count)
{
    Bench bench;
    std::mt19937 random(std::random_device{}());
    for (int i = 0; i < count; ++i) {
        const banks::CategoryId id = banks::kAllCategories[static_cast<std::size_t>(i % banks::kCategoryCount)];
        auto& slot = bench.frontEnd.game().questionWindow(id);
        if (!slot.isOpen()) {
            // By a bank's last question the round has asked it before, so its
            // window exists: this round asks it once first.
            bench.openBook();
            bench.timedChoice(id);
            bench.closeQuestion();
        }
        bench.openBook();
        game::QuestionWindow& w = *slot.ifOpen();
        const int size = banks::figuresOf(id).bankSize;
        const int free = 1 + static_cast<int>(random() % static_cast<unsigned>(size));
        bench.frontEnd.program().run([&] {
            for (int s = 1; s <= size; ++s)
                w.control("Command" + std::to_string(s)).setVisible(s != free);
        });
        bench.frontEnd.sync();
        settle(20);
        std::printf("%.3f\n", bench.timedChoice(id));
        if (w.drawnSlot() != free)
            fail("the draw did not take the free slot");
        bench.closeQuestion();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "first") == 0)
        return first(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "last") == 0)
        return last(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: bench_question_latency first CATEGORY | last COUNT\n");
    return 2;
}

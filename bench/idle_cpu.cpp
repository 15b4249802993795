// The CPU that the program uses while a board waits for a click with its
// clock running, in percent of one core: the whole of ten seconds, with the
// least and the most of its one-second parts. The CPU time is the process's
// own, all threads, to the nanosecond.
#include "app/FrontEnd.h"
#include "forms/Window.h"
#include "round/BoardWindow.h"
#include "round/SetupWindow.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A click where the control shows, through the model's hit test, as the
// player's mouse reaches it.
void click(app::FrontEnd& frontEnd, forms::Window& window, const char* control)
{
    const auto at = window.visiblePoint(window.control(control));
    if (!at) {
        std::fprintf(stderr, "idle_cpu: %s cannot be clicked\n", control);
        std::exit(1);
    }
    frontEnd.program().click(window, at->x, at->y);
    frontEnd.sync();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::FrontEnd frontEnd;
    frontEnd.start();
    frontEnd.skip(15'000);  // past the splash
    forms::Window& setup = frontEnd.game().windows().Form2();
    for (const char* control : {"Option2", "Option5", "Label11"})
        click(frontEnd, setup, control);
    if (!frontEnd.game().windows().Form3.isOpen() || !frontEnd.game().windows().Form3().visible()) {
        std::fprintf(stderr, "idle_cpu: the round did not start\n");
        return 1;
    }
    // Let the start settle, then measure ten seconds of waiting, a second at a time.
    constexpr int kSeconds = 10;
    std::vector<double> marks;
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, [&] {
        marks.push_back(cpuSeconds());
        if (marks.size() < kSeconds + 1)
            return;
        clock.stop();
        std::vector<double> parts;
        for (std::size_t i = 1; i < marks.size(); ++i)
            parts.push_back((marks[i] - marks[i - 1]) * 100.0);
        const auto [least, most] = std::minmax_element(parts.begin(), parts.end());
        std::printf("idle_cpu_percent: %.2f (min %.2f, max %.2f)\n", (marks.back() - marks.front()) * 100.0 / kSeconds,
                    *least, *most);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(1000, [&] {
        marks.push_back(cpuSeconds());
        clock.start(1000);
    });
    return application.exec();
}

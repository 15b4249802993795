// The CPU that the program uses while a board waits for a click with its
// clock running, over ten seconds, in percent of one core.
#include "app/FrontEnd.h"
#include "forms/Window.h"
#include "round/SetupWindow.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::FrontEnd frontEnd;
    frontEnd.start();
    frontEnd.skip(15'000);  // past the splash
    auto& setup = frontEnd.game().Form2();
    frontEnd.program().run([&] {
        setup.Option2.setSelected(true);
        setup.Option5.setSelected(true);
        setup.Label11.click();
    });
    frontEnd.sync();
    // Let the start settle, then measure ten seconds of waiting.
    double start = 0;
    QTimer::singleShot(1000, [&] { start = cpuSeconds(); });
    QTimer::singleShot(11'000, [&] {
        std::printf("idle_cpu_percent: %.2f\n", (cpuSeconds() - start) * 100.0 / 10.0);
        QCoreApplication::exit(0);
    });
    return application.exec();
}

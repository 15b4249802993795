// The yardsticks for start-up: a bare Qt window that paints one Arabic label,
// or with --empty a window with nothing in it, and quits once it has been
// painted.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

struct QuitOnPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    std::unique_ptr<QWidget> window = empty ? std::make_unique<QWidget>()
                                            : std::make_unique<QLabel>(QString::fromUtf8("اسم اللاعب الأول"));
    QuitOnPaint quit;
    window->installEventFilter(&quit);
    window->resize(792, 592);
    window->show();
    return application.exec();
}

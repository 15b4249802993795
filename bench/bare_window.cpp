// The yardstick for start-up: a bare Qt window that paints one Arabic label
// and quits once it has been painted.
#include <QApplication>
#include <QLabel>
#include <QTimer>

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
    QLabel label(QString::fromUtf8("اسم اللاعب الأول"));
    QuitOnPaint quit;
    label.installEventFilter(&quit);
    label.resize(792, 592);
    label.show();
    return application.exec();
}

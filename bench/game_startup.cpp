// The game's own start, as the program makes it, up to the first painted
// setup window, then quits.
#include "app/FrontEnd.h"
#include "app/Look.h"
#include "app/WindowView.h"
#include "forms/Window.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace {

// Quits once any part of the setup window has been painted.
struct QuitOnPaint : QObject {
    QWidget* window = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == window || widget->window() == window))
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(app::picture("jewel")));
    app::FrontEnd frontEnd;
    frontEnd.start();
    QuitOnPaint quit;
    quit.window = frontEnd.viewOf(*frontEnd.program().windows().front());
    application.installEventFilter(&quit);
    return application.exec();
}

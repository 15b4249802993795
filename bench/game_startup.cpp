// The game's own start, up to the first painted setup window, then quits.
#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "forms/Window.h"

#include <QApplication>
#include <QTimer>

namespace {

struct QuitOnPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::FrontEnd frontEnd;
    frontEnd.start();
    QuitOnPaint quit;
    frontEnd.viewOf(*frontEnd.program().windows().front())->installEventFilter(&quit);
    return application.exec();
}

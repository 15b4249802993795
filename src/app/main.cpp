#include "app/FrontEnd.h"
#include "app/Look.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler passOn = nullptr;

// While the application connects to the desktop, the windowing platform's
// own messages are held back: where there is no display to connect to, one
// line says so, and the program ends with a failure instead of aborting.
void whileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("zumurrudiya: no display to show the game on\n", stderr);
        std::_Exit(1);
    }
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")))
        return;
    if (passOn)
        passOn(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    passOn = qInstallMessageHandler(whileConnecting);
    QApplication application(argc, argv);
    qInstallMessageHandler(passOn);
    application.setWindowIcon(QIcon(app::picture("jewel")));
    app::FrontEnd frontEnd;
    frontEnd.start();
    return application.exec();
}

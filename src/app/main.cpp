/*
 * Creates QApplication first, since widgets need it, then starts the front end and event loop.
 */
#include "app/FrontEnd.h"
#include "app/Look.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(app::picture("jewel")));
    app::FrontEnd frontEnd;
    frontEnd.start();
    return application.exec();
}

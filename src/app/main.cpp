#include "app/FrontEnd.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::FrontEnd frontEnd;
    frontEnd.start();
    return application.exec();
}

#include "app/ProgramWindows.h"
#include "ui/MainWindow.h"
#include "ui/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    ProgramWindows windows;
    windows.Form1->show();
    return QApplication::exec();
}

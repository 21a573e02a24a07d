#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "app/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    ProgramWindows windows;
    windows.Form1->show();
    return QApplication::exec();
}

// The program exactly as a user starts it, quitting as soon as the first settings refresh of
// the main window has run.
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
    // Posted after the window's own first-refresh call, so it runs once the refresh is done.
    QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

// The program exactly as a user starts it, up to the main window's first frame, which comes after
// its first settings refresh (which writes the settings file in a fresh directory).
#include "StartupMark.h"
#include "app/ProgramWindows.h"
#include "ui/MainWindow.h"
#include "ui/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    ProgramWindows windows;
    windows.mainWindow->show();
    markStartupAtFirstFrame(windows.mainWindow.get());
    return QApplication::exec();
}

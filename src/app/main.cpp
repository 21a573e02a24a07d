#include "app/ProgramWindows.h"
#include "core/SettingsFile.h"
#include "platform/FontEngine.h"
#include "platform/Platform.h"
#include "ui/MainWindow.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

int main(int argc, char *argv[])
{
    chooseFontEngine();
    QApplication application(argc, argv);
    prepareApplication();
    // The settings file lives in the start directory; started from one that has been deleted,
    // or whose name Qt cannot read, the program has nowhere to keep it.
    if (const QString refusal = SettingsFile::startDirectoryRefusal(QDir::currentPath());
        !refusal.isEmpty()) {
        platform().errorBox(nullptr, refusal);
        return EXIT_FAILURE;
    }
    ProgramWindows windows;
    windows.mainWindow->show();
    return QApplication::exec();
}

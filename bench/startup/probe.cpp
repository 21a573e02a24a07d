// The program exactly as a user starts it, up to the main window's first frame, which comes after
// its first settings refresh (which writes the settings file in a fresh directory).
//
//   startup_probe            the start
//   startup_probe about      then the About command, to the About window's first frame; prints
//                            the fonts of its name and links once it is closed
//   startup_probe message    then the program's first message box (the note that no video is
//                            chosen), to the box's first frame
#include "StartupMark.h"
#include "app/ProgramWindows.h"
#include "core/HandoffMessages.h"
#include "platform/Platform.h"
#include "ui/AboutWindow.h"
#include "ui/MainWindow.h"
#include "ui/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    ProgramWindows windows;
    MainWindow *window = windows.mainWindow.get();
    const QString opening = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (opening == QLatin1String("about")) {
        measureOpening([window] {
            window->aboutAction->trigger();
            // After the window is closed (not under callgrind, which ends at its first frame):
            // the fonts it showed the name and links in, for the About floor to show the same.
            const auto *about = window->findChild<AboutWindow *>();
            std::printf("about-fonts\t%s\t%s\n",
                        qPrintable(about->programNameLabel->font().toString()),
                        qPrintable(about->webLink->font().toString()));
        });
    } else if (opening == QLatin1String("message")) {
        measureOpening([window] {
            const auto box = handoffMessage(HandoffMessage::VideoMissing, QStringLiteral("deu"));
            platform().messageBox(window, box->text, box->caption);
        });
    }
    window->show();
    markStartupAtFirstFrame(window);
    return QApplication::exec();
}

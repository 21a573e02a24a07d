// The empty floor: the least a Qt Widgets program does to show a main window and write one file
// after it is shown. It draws no text and loads no font.
#include "FloorWindow.h"
#include "StartupMark.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.show();
    markStartupAtFirstFrame(&window);
    return QApplication::exec();
}

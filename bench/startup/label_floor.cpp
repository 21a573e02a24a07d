// The label floor: a plain Qt Widgets main window that shows one line of text in a QLabel, in the
// program's design font (Tahoma 11 px, or what the system gives for it), in Qt's default style,
// writing one file after it is shown. Its extra cost over the empty floor is what showing any text
// costs: fontconfig and Qt's font database, loading and shaping a font.
#include "FloorWindow.h"
#include "StartupMark.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    auto *label = new QLabel(QStringLiteral("Scriptlotse"), &window);
    label->setFont(font);
    window.setCentralWidget(label);
    window.show();
    markStartupAtFirstFrame(&window);
    return QApplication::exec();
}

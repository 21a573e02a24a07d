// The content floor: a plain Qt Widgets main window with the kinds of controls the program's main
// window has (a menu bar with a menu, a line edit holding text, radio buttons in a group box, a
// tool button), in Qt's default style and font, writing one file after it is shown. Its extra
// cost over the empty floor is what any program pays for such controls: the font database,
// loading and shaping a font, the menu bar.
#include "FloorWindow.h"
#include "StartupMark.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QLineEdit(QStringLiteral("/home/user/Videos/holiday.avi"), central));
    auto *group = new QGroupBox(QStringLiteral("Frames per second"), central);
    auto *choices = new QVBoxLayout(group);
    for (const char *rate : {"23.976", "25", "29.97", "Other"})
        choices->addWidget(new QRadioButton(QLatin1String(rate), group));
    layout->addWidget(group);
    auto *button = new QToolButton(central);
    button->setText(QStringLiteral("Start"));
    layout->addWidget(button);
    window.setCentralWidget(central);

    window.show();
    markStartupAtFirstFrame(&window);
    return QApplication::exec();
}

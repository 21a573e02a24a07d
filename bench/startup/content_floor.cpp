// The content floor: a plain Qt Widgets main window with the kinds of controls the program's main
// window has (a menu bar with a menu, a line edit holding text, radio buttons in a group box, a
// tool button), in the program's style and fonts, writing one file after it is shown. Its extra
// cost over the empty floor is what any program pays for such controls: the font database,
// loading and shaping a font, the menu bar.
//
//   startup_content_floor            the start
//   startup_content_floor about NAME LINK
//                                    then a plain dialog like the About window (PlainAboutDialog)
//                                    with its name and links in the fonts NAME and LINK, to its
//                                    first frame
//   startup_content_floor message    then Qt's own message box with the program's first message,
//                                    to its first frame
#include "FloorWindow.h"
#include "PlainAboutDialog.h"
#include "StartupMark.h"
#include "core/HandoffMessages.h"
#include "ui/DesignStyle.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(scriptlotse);
    // The program's fonts and style, as it sets them up before its windows.
    registerDesignFonts();
    QApplication::setFont(tahoma(11));
    QApplication::setStyle(new DesignStyle);
    FloorWindow window;

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"));
    QAction *about =
        window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QLineEdit(QStringLiteral("/home/user/Videos/holiday.avi"), central));
    auto *group = new QGroupBox(QStringLiteral("Frames per second"), central);
    group->setFont(tahoma(11, true));
    auto *choices = new QVBoxLayout(group);
    for (const char *rate : {"23.976", "25", "29.97", "Other"}) {
        auto *choice = new QRadioButton(QLatin1String(rate), group);
        choice->setFont(tahoma(9));
        choices->addWidget(choice);
    }
    layout->addWidget(group);
    auto *button = new QToolButton(central);
    button->setText(QStringLiteral("Start"));
    layout->addWidget(button);
    window.setCentralWidget(central);

    const QString opening = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (opening == QLatin1String("about") && argc > 3) {
        // The fonts the program's About window shows its name and links in (QFont::toString, as
        // the probe prints them), taken as they are: no engine is made for them before.
        QFont name;
        QFont link;
        name.fromString(QString::fromUtf8(argv[2]));
        link.fromString(QString::fromUtf8(argv[3]));
        QObject::connect(about, &QAction::triggered, &window, [&window, name, link] {
            PlainAboutDialog dialog(&window, preparedPicture(QStringLiteral("donate")), name, link);
            dialog.exec();
        });
        measureOpening([about] { about->trigger(); });
    } else if (opening == QLatin1String("message")) {
        measureOpening([&window] {
            const auto text = handoffMessage(HandoffMessage::VideoMissing, QStringLiteral("deu"));
            QMessageBox box(QMessageBox::NoIcon, text->caption, text->text, QMessageBox::Ok,
                            &window);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        });
    }

    window.show();
    markStartupAtFirstFrame(&window);
    return QApplication::exec();
}

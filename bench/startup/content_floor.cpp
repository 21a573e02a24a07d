// The content floor: a plain Qt Widgets main window with the controls the program's main window
// shows at its first frame after a start without a settings file, with the same texts, pictures
// and states (the English captions, an empty path box, PAL chosen, the other-rate box disabled and
// showing 25), in the program's style and fonts, writing one file after it is shown. It is laid
// out by Qt's layouts, as a plain Qt program would be. Its extra cost over the empty floor is what
// any program pays to show that content: the font database, loading and shaping the fonts,
// drawing those glyphs, the menu bar and the pictures.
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
#include <QHBoxLayout>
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

    QMenuBar *menus = window.menuBar();
    menus->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    QMenu *language = menus->addMenu(QStringLiteral("Language"));
    language->addAction(QStringLiteral("Deutsch"));
    language->addAction(QStringLiteral("English"));
    menus->addMenu(QStringLiteral("Extras"))->addAction(QStringLiteral(" Settings"));
    QAction *about = menus->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About..."));

    const auto pictureButton = [](const QString &picture, QWidget *parent) {
        auto *button = new QToolButton(parent);
        const QPixmap pixmap = preparedPicture(picture);
        button->setIcon(pixmap);
        button->setIconSize(pixmap.size());
        return button;
    };
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *videoFile = new QGroupBox(QStringLiteral(" Video File "), central);
    videoFile->setFont(tahoma(11, true));
    auto *pathRow = new QHBoxLayout(videoFile);
    auto *path = new QLineEdit(videoFile);
    path->setFont(tahoma(11));
    pathRow->addWidget(path);
    pathRow->addWidget(pictureButton(QStringLiteral("open"), videoFile));
    layout->addWidget(videoFile);
    auto *rateRow = new QHBoxLayout;
    for (const char *rate : {"Without fps preference", "PAL", "NTSC", "Other"}) {
        auto *choice = new QRadioButton(QLatin1String(rate), central);
        choice->setFont(tahoma(9));
        choice->setChecked(qstrcmp(rate, "PAL") == 0);
        rateRow->addWidget(choice);
    }
    auto *otherRate = new QLineEdit(QStringLiteral("25"), central);
    otherRate->setFont(tahoma(9));
    otherRate->setEnabled(false);
    rateRow->addWidget(otherRate);
    rateRow->addWidget(pictureButton(QStringLiteral("handoff"), central));
    layout->addLayout(rateRow);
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

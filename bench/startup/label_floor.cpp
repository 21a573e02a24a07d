// The label floor: a plain Qt Widgets main window that shows one line of text in a QLabel, in the
// program's design font (Tahoma 11 px, or what the system gives for it), in Qt's default style,
// writing one file after it is shown. Its extra cost over the empty floor is what showing any text
// costs: fontconfig and Qt's font database, loading and shaping a font.
//
//   startup_label_floor            the start
//   startup_label_floor message    then Qt's own message box in Qt's own style and font with the
//                                  program's first message, to its first frame
#include "FloorWindow.h"
#include "StartupMark.h"
#include "core/HandoffMessages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    auto *label = new QLabel(QStringLiteral("Scriptlotse"), &window);
    label->setFont(font);
    window.setCentralWidget(label);
    if (argc > 1 && qstrcmp(argv[1], "message") == 0) {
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

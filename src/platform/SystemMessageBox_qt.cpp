/*
 * Shows a Qt message box with one OK button and returns once it is closed.
 */
#include "platform/SystemMessageBox.h"

#include <QMessageBox>

void showSystemMessageBox(QWidget *owner, const QString &text, const QString &caption,
                          SystemBoxKind kind)
{
    const QMessageBox::Icon icon =
        kind == SystemBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    // By default Qt guesses the format and could render tags in the text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

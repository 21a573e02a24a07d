/*
 * Reads a QMessageBox from within its own modal loop. The constructor queues a timer that fires
 * once events are processed, and the reader queues itself again every 10 ms until a message box is
 * the active modal widget. A null `reading` ends the polling.
 */
#include "SystemBoxProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {
ShownBox *reading = nullptr;

void readAndClose()
{
    if (!reading)
        return;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(10, readAndClose);
        return;
    }
    reading->found = true;
    reading->caption = box->windowTitle();
    reading->text = box->text();
    for (QAbstractButton *button : box->buttons())
        reading->buttons << button->text().remove(u'&');
    reading->icon = box->icon() != QMessageBox::NoIcon;
    reading->owner = box->parentWidget();
    reading = nullptr;
    box->done(QMessageBox::Ok);
}
} // namespace

SystemBoxProbe::SystemBoxProbe()
{
    reading = &box;
    QTimer::singleShot(0, readAndClose);
}

SystemBoxProbe::~SystemBoxProbe()
{
    reading = nullptr;
}

#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void centreOnMainWindow(QWidget *dialog, const QWidget *mainWindow)
{
    if (!mainWindow || !mainWindow->isVisible())
        return;
    const QRect mainFrame = mainWindow->frameGeometry();
    QRect frame = dialog->frameGeometry();
    // Before the desktop has framed the dialog, the main window's frame margins stand in.
    if (frame.size() == dialog->size())
        frame.setSize(dialog->size() + (mainFrame.size() - mainWindow->size()));
    frame.moveCenter(mainFrame.center());
    if (const QScreen *screen = mainWindow->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
    }
    dialog->move(frame.topLeft());
}

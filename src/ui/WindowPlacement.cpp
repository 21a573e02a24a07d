/*
 * Places a window by watching its own events: a show centres it at once, and the next activation
 * centres it again if the frame margins were still unknown at the show. Both go through one
 * calculation, which works on the framed rectangle and returns the client rectangle that
 * setGeometry() takes. The filter object is a child of the window it watches, so it is deleted
 * with it.
 */
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// A window's frame margins; null until the desktop has framed it.
QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

class CentredPlacement : public QObject
{
public:
    CentredPlacement(QWidget *window, const QWidget *mainWindow)
        : QObject(window), m_window(window), m_mainWindow(mainWindow)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        // Shown by the program, not restored by the desktop.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            // Taken anew at each show, so a window shown again with its frame already known is not
            // moved on activation.
            m_frameGuessed = frameMarginsOf(m_window).isNull();
            centre();
        } else if (event->type() == QEvent::ActivationChange && m_window->isActiveWindow()
                   && m_frameGuessed) {
            // Cleared so that later activations leave the window where the user has dragged it.
            m_frameGuessed = false;
            centre();
        }
        return false;
    }

private:
    void centre()
    {
        const QScreen *screen = m_window->screen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        QMargins margins = frameMarginsOf(m_window);
        QRect reference = area;
        if (m_mainWindow) {
            // Only ever centred on a main window the user can see.
            if (!m_mainWindow->isVisible())
                return;
            reference = m_mainWindow->frameGeometry();
            if (margins.isNull())
                margins = frameMarginsOf(m_mainWindow);
        }
        m_window->setGeometry(clientAreaCentredOn(reference, m_window->size(), margins, area));
    }

    QWidget *m_window;
    // Becomes null when the main window is destroyed; centre() then uses the screen's area.
    QPointer<const QWidget> m_mainWindow;
    bool m_frameGuessed = false;
};

} // namespace

QRect clientAreaCentredOn(const QRect &reference, const QSize &clientSize,
                          const QMargins &frameMargins, const QRect &area)
{
    QRect frame = QRect(QPoint(), clientSize).marginsAdded(frameMargins);
    frame.moveCenter(reference.center());
    // The outer qMax wins, so a frame wider than the area keeps its left edge in view: with an
    // area from 0 to 799 and a frame 1000 wide, qMin gives -200 and qMax gives 0. The + 1 is
    // needed because QRect::right() is left + width - 1.
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
    return frame.marginsRemoved(frameMargins);
}

void keepCentred(QWidget *window, const QWidget *mainWindow)
{
    new CentredPlacement(window, mainWindow);
}

#include "platform/Platform.h"

#include "platform/QtPlatform.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The first control of `window` that the Tab key reaches.
QWidget *firstTabStop(QWidget *window)
{
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window) && next->isEnabled()
            && next->window() == window)
            return next;
    }
    return nullptr;
}

// Gives the keyboard back to the window that put up a modal prompt: the window that asked is
// active again, and the focus is where it was, or on the window's first tab stop. Done when the
// prompt has returned and once more when the events queued by its closing have run, unless
// another modal window or a menu has come up in the meantime (a hand-off's note right after the
// open dialog, say), which keeps the keyboard.
class FocusReturn
{
public:
    explicit FocusReturn(QWidget *owner)
        : m_window(owner ? owner->window() : QApplication::activeWindow()),
          m_focus(m_window ? m_window->focusWidget() : nullptr)
    {}

    ~FocusReturn()
    {
        if (!m_window)
            return;
        giveBack(m_window, m_focus);
        QTimer::singleShot(0, m_window,
                           [window = m_window, focus = m_focus] { giveBack(window, focus); });
    }

    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    static void giveBack(const QPointer<QWidget> &window, const QPointer<QWidget> &focus)
    {
        if (!window || !window->isVisible() || QApplication::activePopupWidget())
            return;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window)
            return;
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        QWidget *target =
            focus && focus->isVisible() && focus->isEnabled() && focus->window() == window
                ? focus.data()
                : firstTabStop(window);
        if (target && QApplication::focusWidget() != target)
            target->setFocus(Qt::ActiveWindowFocusReason);
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace

Platform::~Platform() = default;

void Platform::messageBox(QWidget *owner, const QString &text, const QString &caption)
{
    FocusReturn focusReturn(owner);
    showMessageBox(owner, text, caption);
}

void Platform::errorBox(QWidget *owner, const QString &text)
{
    FocusReturn focusReturn(owner);
    showErrorBox(owner, text);
}

std::optional<QString> Platform::openFile(QWidget *owner, const QString &filter)
{
    FocusReturn focusReturn(owner);
    return showOpenFileDialog(owner, filter);
}

Platform &platform()
{
    if (Platform::standIn)
        return *Platform::standIn;
    static QtPlatform real;
    return real;
}

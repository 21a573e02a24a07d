#include "ui/KeyboardAccess.h"

#include "ui/ScreenReaderNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

QAction *addWindowKey(QWidget *window, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

QAction *makeLinkLabel(QLabel *label, const QKeySequence &key)
{
    installAccessibleInterfaces();
    // The action lives in the label, where the screen reader interface finds it, and works in
    // the label's window.
    auto *activation = new QAction(label);
    activation->setObjectName(LinkActionName);
    activation->setShortcut(key);
    activation->setShortcutContext(Qt::WindowShortcut);
    label->window()->addAction(activation);
    dropLinkInterfaceMadeBefore(label);
    return activation;
}

void addButtonKeys(QAbstractButton *button, const QList<QKeySequence> &keys)
{
    installAccessibleInterfaces();
    // The action lives in the button, where the screen reader interface finds it, and works in
    // the button's window.
    auto *action = addWindowKey(button->window(), keys);
    action->setParent(button);
    action->setObjectName(ButtonKeysName);
    QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
    dropKeyButtonInterfaceMadeBefore(button);
}

void toggleMenuBarKeyboardMode(QMenuBar *menuBar)
{
    // The menu bar starts and ends the mode itself when it sees Alt pressed alone and released
    // in its window; it is shown the same key events here, so that it behaves exactly as with
    // Alt.
    QWidget *window = menuBar->window();
    QWidget *receiver = window->focusWidget() ? window->focusWidget() : window;
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent altPressed(type, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(receiver, &altPressed);
    }
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &altReleased);
}

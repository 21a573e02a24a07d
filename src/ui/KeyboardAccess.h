#pragma once

#include "ui/ScreenReaderNames.h"

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QLabel;
class QMenuBar;
class QWidget;

// Keys for what the designed windows leave to the mouse. None of them shows: no caption, menu
// entry or tab stop changes. The screen reader texts name them.

// An action that `keys` trigger while `window` is the active window, wherever its focus is. The
// caller connects what the keys do.
QAction *addWindowKey(QWidget *window, const QList<QKeySequence> &keys);

// Makes `label` a link that the keyboard and screen readers reach as well as the mouse: screen
// readers see a link named by its text, with a press action, and `key` activates it while the
// label's window is active. Returns the action that both trigger; the caller connects what the
// link does.
QAction *makeLinkLabel(QLabel *label, const QKeySequence &key);

// Keys that click `button` while its window is active, for a button that takes no focus. Screen
// readers find them as the key binding of the button's press action.
void addButtonKeys(QAbstractButton *button, const QList<QKeySequence> &keys);

// Puts `menuBar` into the keyboard mode that a press and release of Alt starts: the first menu
// highlighted, not opened, the keys going to the menu bar until Escape or a command; while it is
// on, toggles it off.
void toggleMenuBarKeyboardMode(QMenuBar *menuBar);

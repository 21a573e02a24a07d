#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QLabel;
class QMenuBar;
class QWidget;

// Keys for what the designed windows leave to the mouse. None of them shows: no caption, menu
// entry or tab stop changes. The screen reader texts name them.

// Lets Qt's accessibility find the interfaces of the link labels below and of a main window's
// central widget (a pane rather than a filler). Installed once per process.
void installAccessibleInterfaces();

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

// Has screen readers name the menu entry `action` by its caption's words (see nameOfCaption()),
// where Qt would name it by its caption as it stands, padding included.
void nameMenuEntryByItsWords(QAction *action);

// Tells screen readers that `action`'s text has changed, in every menu and menu bar that shows it
// (Qt tells them of a button's or a group box's new text, not of a menu entry's).
void announceNameChange(const QAction *action);

// The accessible name of a window or a group box: its caption without the spaces that pad it on
// screen.
QString nameOfCaption(const QString &caption);

// Names every captioned group box of `window`, and the window itself where its title is padded,
// by their captions' words (see nameOfCaption()).
void nameGroupsByTheirCaptions(QWidget *window);

#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QLabel;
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

#pragma once

#include <QString>

class QAbstractButton;
class QAction;
class QLabel;
class QWidget;

// What screen readers see of the windows: the interfaces that Qt's accessibility makes for link
// labels, buttons clicked by keys, menu entries named by their words and main windows' central
// widgets, and the names of windows and group boxes. The keys for keyboard users
// (KeyboardAccess.h) name the actions they make so that these interfaces find them.

// Lets Qt's accessibility find the interfaces of the link labels (makeLinkLabel() in
// KeyboardAccess.h) and of a main window's central widget (a pane rather than a filler).
// Installed once per process.
void installAccessibleInterfaces();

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

// For the keys' half: the action that activates a link label, and the one that holds the keys of
// a button, each a child of its widget, go by these names.
inline const QString LinkActionName = QStringLiteral("linkActivation");
inline const QString ButtonKeysName = QStringLiteral("buttonKeys");

// Drops an interface Qt made for `label` before it became a link, or for `button` before it had
// its keys: the next screen reader query makes the right one.
void dropLinkInterfaceMadeBefore(QLabel *label);
void dropKeyButtonInterfaceMadeBefore(QAbstractButton *button);

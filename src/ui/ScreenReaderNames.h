#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

// What screen readers see of the windows: the interfaces that Qt's accessibility makes for link
// labels, buttons clicked by keys, menu entries named by their words and main windows' central
// widgets, and the names of windows and group boxes (the functions in KeyboardAccess.h). The keys'
// half names the actions it makes so that these interfaces find them.

// The action that activates a link label, and the one that holds the keys of a button, each a
// child of its widget, go by these names.
inline const QString LinkActionName = QStringLiteral("linkActivation");
inline const QString ButtonKeysName = QStringLiteral("buttonKeys");

// Drops an interface Qt made for `label` before it became a link, or for `button` before it had
// its keys: the next screen reader query makes the right one.
void dropLinkInterfaceMadeBefore(QLabel *label);
void dropKeyButtonInterfaceMadeBefore(QAbstractButton *button);

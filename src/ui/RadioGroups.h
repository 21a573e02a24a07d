#pragma once

class QWidget;

// Makes the checked radio button of each group in `window` the group's only tab stop, now and
// whenever the checked button changes, by the user or by the program: Tab enters a group on its
// checked button, and the arrow keys move within the group. A group is the radio buttons of one
// parent; one without a checked button keeps every button a tab stop.
void keepCheckedRadioButtonsAsTabStops(QWidget *window);

// When the focus of `window` is on a radio button that is no longer checked (the program checked
// another of its group), moves it to the checked button of that group, the one Tab would enter
// the group on.
void keepFocusOnCheckedRadioButton(QWidget *window);

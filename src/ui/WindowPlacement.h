#pragma once

class QWidget;

// Moves a dialog so that the centre of its frame meets the centre of the main window's frame,
// kept inside the screen's available area. Qt centres a dialog on its parent by itself, but
// guesses the frame's size where no window manager reports one and then lands off centre. Does
// nothing while the main window is hidden.
void centreOnMainWindow(QWidget *dialog, const QWidget *mainWindow);

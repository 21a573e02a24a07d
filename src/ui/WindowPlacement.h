#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window's client area goes so that its frame (the client area grown by `frameMargins`)
// is centred on `reference`, moved back inside `area` where it would stick out.
QRect clientAreaCentredOn(const QRect &reference, const QSize &clientSize,
                          const QMargins &frameMargins, const QRect &area);

// Centres `window` each time the program shows it: its frame on the frame of `mainWindow`, or
// on the screen's available area when `mainWindow` is null.
//
// The desktop frames a window only after it has been shown, so the first time its frame is
// guessed: the main window's frame margins stand in for a dialog's, and the main window itself
// starts centred by its client area. Once the desktop has framed the window, at the first
// activation after showing it, it is centred once more by its real frame (no move when the guess
// was right). Without a window manager there is no frame and the first placement is final.
void keepCentred(QWidget *window, const QWidget *mainWindow = nullptr);

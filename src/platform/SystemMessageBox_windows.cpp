#include "platform/SystemMessageBox.h"

#include <QWidget>

#include <windows.h>

void showSystemMessageBox(QWidget *owner, const QString &text, const QString &caption,
                          SystemBoxKind kind)
{
    // The owner is disabled while the box is up and gets the focus back when it closes, as with
    // any of the system's own boxes.
    const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    // The program's messages and its error box alike: one OK button and no icon.
    Q_UNUSED(kind)
    MessageBoxW(ownerWindow, reinterpret_cast<LPCWSTR>(text.utf16()),
                reinterpret_cast<LPCWSTR>(caption.utf16()), MB_OK);
}

/*
 * Reads a window's frame back from Windows by testing single bits of its two style words.
 */
#include "NativeFrame.h"

#include <QWidget>

#include <windows.h>

std::optional<NativeFrame> nativeFrameOf(QWidget *window)
{
    // winId() creates the native window if there is none yet, so the window need not have been
    // shown.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR extendedStyle = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    NativeFrame frame;
    frame.sizingBorder = (style & WS_THICKFRAME) != 0;
    frame.maximiseBox = (style & WS_MAXIMIZEBOX) != 0;
    frame.minimiseBox = (style & WS_MINIMIZEBOX) != 0;
    frame.systemMenu = (style & WS_SYSMENU) != 0;
    frame.toolWindow = (extendedStyle & WS_EX_TOOLWINDOW) != 0;
    return frame;
}

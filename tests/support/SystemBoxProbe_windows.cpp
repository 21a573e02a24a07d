/*
 * Finds a native dialog among this thread's windows and copies its caption, text, buttons, icon
 * and owner into the probe. The constructor starts a repeating timer; its callback searches on
 * each tick, and on success reads the box, stops the timer and presses OK. `reading` links the
 * callbacks to the living probe, and null tells the timer to stop itself.
 */
#include "SystemBoxProbe.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace {
ShownBox *reading = nullptr;
int ticksLeft = 0;
constexpr wchar_t DialogClass[] = L"#32770";

QString windowText(HWND window)
{
    // Text longer than 1023 characters is cut to fit, with the terminating null kept.
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, int(std::size(text)));
    return QString::fromWCharArray(text);
}

QString className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, int(std::size(name)));
    return QString::fromWCharArray(name);
}

BOOL CALLBACK findBox(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && className(window) == QString::fromWCharArray(DialogClass)) {
        *reinterpret_cast<HWND *>(found) = window;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK readControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    const QString kind = className(control).toLower();
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (kind == QLatin1String("button"))
        reading->buttons << windowText(control).remove(u'&');
    else if (kind == QLatin1String("static") && (style & SS_TYPEMASK) == SS_ICON
             && SendMessageW(control, STM_GETICON, 0, 0) != 0)
        reading->icon = true;
    return TRUE;
}

void CALLBACK readAndClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!reading) {
        KillTimer(nullptr, timer);
        return;
    }
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&box));
    if (!box) {
        // No system box: whatever modal window came up instead is closed, so the test goes on.
        if (--ticksLeft <= 0 && QApplication::activeModalWidget()) {
            KillTimer(nullptr, timer);
            reading = nullptr;
            QApplication::activeModalWidget()->close();
        }
        return;
    }
    KillTimer(nullptr, timer);
    reading->found = true;
    reading->caption = windowText(box);
    reading->text = windowText(GetDlgItem(box, 0xFFFF));
    EnumChildWindows(box, readControl, 0);
    const HWND owner = GetWindow(box, GW_OWNER);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // internalWinId() is 0 for a widget without a native window, whereas winId() would create
        // one.
        if (window->internalWinId() && reinterpret_cast<HWND>(window->internalWinId()) == owner)
            reading->owner = window;
    }
    reading = nullptr;
    // Posted, not sent, so this callback returns before the box handles its OK command.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}
} // namespace

SystemBoxProbe::SystemBoxProbe()
{
    reading = &box;
    // With a tick every 20 ms, 100 ticks give a system box about two seconds before another modal
    // window is closed instead.
    ticksLeft = 100;
    // A thread timer: the box's own message loop runs it too.
    SetTimer(nullptr, 0, 20, readAndClose);
}

SystemBoxProbe::~SystemBoxProbe()
{
    reading = nullptr;
}

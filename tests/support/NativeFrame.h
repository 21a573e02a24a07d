#pragma once

#include <optional>

class QWidget;

// A top-level window's frame as the window system was told it: on Windows the window's styles.
struct NativeFrame
{
    bool sizingBorder = false; // can be resized by its border, and so maximised
    bool maximiseBox = false;
    bool minimiseBox = false;
    bool systemMenu = false;
    bool toolWindow = false; // the small caption bar of a tool window
};

// The frame of `window` (made native by this call), or nothing where the frame is only a hint to
// a window manager that the test platform keeps to itself.
std::optional<NativeFrame> nativeFrameOf(QWidget *window);

#pragma once

// Picks the program's own window frame for Wayland desktops that leave the frame to the program
// (src/platform/wayland/), where it is installed: Qt's own frame there draws a maximise button on
// every window, the program's windows have a fixed size, and the program's frame draws only the
// buttons a window asks for. A frame the user chose (QT_WAYLAND_DECORATION) is left as it is.
//
// Qt's Wayland client reads the choice each time it frames a window, and looks for frames in the
// folder wayland-decoration-client below the application's library paths (the program's own
// folder among them); so this is called once the application object is made, before the first
// window shows. Elsewhere (another platform, no frame of the program's) it changes nothing.
void chooseWindowDecoration();

#include "NativeFrame.h"

// The offscreen platform the tests run on keeps no window manager hints.
std::optional<NativeFrame> nativeFrameOf(QWidget *)
{
    return std::nullopt;
}

#pragma once

#include <QFont>

// The windows are designed in Tahoma. Where the system has none, the metric-compatible Tahoma of
// Wine's fonts is registered for this process, so that captions keep their designed widths.
void registerDesignFonts();

// A font by character height in pixels, as the windows are designed.
QFont designFont(const QString &family, int pixelHeight, bool bold = false);
QFont tahoma(int pixelHeight, bool bold = false);

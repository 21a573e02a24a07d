#pragma once

#include <QFont>

// The windows are designed in Tahoma (and a few texts in MS Sans Serif). Where the system lacks
// one, Wine's metric-compatible font of that name is registered for this process, so that
// captions keep their designed widths.
void registerDesignFonts();

// A font by character height in pixels, as the windows are designed.
QFont designFont(const QString &family, int pixelHeight, bool bold = false);
QFont tahoma(int pixelHeight, bool bold = false);

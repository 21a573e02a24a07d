#pragma once

#include <QFont>

// The windows are designed in Tahoma, the About window's name and links in MS Sans Serif. Where
// the system lacks one, Wine's metric-compatible font of that name is registered for this
// process, so that captions keep their designed widths.

// Tahoma, which every window shows, and MS Sans Serif, which the About window shows: before the
// windows are made, through a folder of links in the user's cache that fontconfig keeps a cache
// of, so that a start reads neither font file. Calls after the first do nothing.
void registerDesignFonts();

// MS Sans Serif, where the design fonts' folder could not bring it: when the About window is first
// shown, so that a start which does not open it does not read the font. Calls after the first,
// and calls where the folder brought it, do nothing.
void registerAboutFonts();

// A font by character height in pixels, as the windows are designed.
QFont designFont(const QString &family, int pixelHeight, bool bold = false);
QFont tahoma(int pixelHeight, bool bold = false);

// The About window's MS Sans Serif of `cellHeight` pixels (a line's height, as its bitmap sizes
// are given), for a window at `devicePixelRatio`; bold as Windows draws it from the regular
// bitmaps. Where that face cannot be drawn so (it is missing, or the ratio is not 1, where its
// bitmaps have no size), a scalable face of about the same widths takes its place at the same
// point size: Microsoft Sans Serif, else Tahoma.
QFont aboutFont(int cellHeight, bool bold, qreal devicePixelRatio);

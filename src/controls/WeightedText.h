#pragma once

#include <QString>

class QFont;
class QPainter;
class QPointF;

// Bold text that reads bold whatever the face draws.
//
// Wine's Tahoma Bold, the design font's bold face where Windows' own is missing, has the widths of
// Tahoma Bold but outlines whose strokes are no heavier than the regular face's; only its
// embedded one-bit bitmaps are. Drawn from the outlines (smoothed text, and every size without a
// bitmap), bold captions then read as regular text set wide. Such text is drawn a second time one
// device pixel to the right, as the system's own synthetic bold does: the strokes gain a pixel,
// and the advances, and so the layout, stay the bold face's.

// Whether `font` asks for bold that its face, drawn at `devicePixelRatio`, does not show: its
// strokes come out hardly heavier than those of the same font without bold. Measured once for each
// font and ratio.
bool boldNeedsEmboldening(const QFont &font, qreal devicePixelRatio);

// One device pixel of the painter's device, in the painter's logical units.
qreal devicePixel(const QPainter &painter);

// The darkness of `text` drawn in `font` black on white at `devicePixelRatio`, in whole black
// device pixels.
double textInk(const QFont &font, const QString &text, qreal devicePixelRatio);

// QPainter::drawText at a baseline point, emboldened where the painter's font needs it.
void drawWeightedText(QPainter &painter, const QPointF &baseline, const QString &text);

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

// Draws `bitmap` on `target` with its top-left corner at (x, y): wherever the bitmap has the
// transparent colour (red, green and blue compared, alpha ignored) the target stays as it was,
// everywhere else the bitmap's pixel replaces the target's. What falls outside the target is cut
// off, so x and y may be negative. The target must be an image a QPainter can paint on; for an
// image with an alpha channel, transparent target pixels under the bitmap's transparent pixels
// stay transparent.
//
// It works as a masked blit does: a one-bit mask of the transparent colour and its inverse are
// ANDed into a copy of the background and into a copy of the bitmap, the two are ORed, and only
// that result is copied to the target. The bitmap itself is never written.
void drawTransparentBitmap(QImage &target, const QImage &bitmap, int x, int y,
                           QRgb transparentColour);

// drawTransparentBitmap in two steps, for a bitmap drawn again and again: the masks are built
// once, when this is made, and every draw only combines them with the background.
class TransparentBitmap
{
public:
    TransparentBitmap() = default;
    TransparentBitmap(const QImage &bitmap, QRgb transparentColour);

    // Made from this very bitmap (as it is now, see QImage::cacheKey) and transparent colour.
    bool isMadeFrom(const QImage &bitmap, QRgb transparentColour) const;

    // As drawTransparentBitmap(target, bitmap, x, y, transparentColour).
    void draw(QImage &target, int x, int y) const;
    // The bitmap with its transparent colour left out, as a premultiplied picture: its opaque
    // pixels as they are, fully transparent ones elsewhere.
    const QImage &opaquePart() const { return m_opaquePart; }

private:
    // Combines the rows of `part` (in the bitmap's pixels) into `to` from `at` on, which must hold
    // the same 32-bit pixel words.
    void combineInto(QImage &to, QPoint at, QRect part) const;

    qint64 m_bitmapKey = 0;
    QRgb m_transparentColour = 0;
    // The bitmap's colour words (0xffRRGGBB), cleared where it has the transparent colour.
    QImage m_opaquePart;
    // One word per pixel: every bit set where the bitmap has the transparent colour, none
    // elsewhere (the one-bit mask widened to the pixel words it meets).
    QImage m_backgroundMask;
};

#include "controls/TransparentBitmap.h"

#include <QPainter>

namespace {

// to := to AND mask OR opaque, word by word.
void combineWords(quint32 *to, const quint32 *mask, const quint32 *opaque, int count)
{
    for (int i = 0; i < count; ++i)
        to[i] = (to[i] & mask[i]) | opaque[i];
}

} // namespace

TransparentBitmap::TransparentBitmap(const QImage &bitmap, QRgb transparentColour)
    : m_bitmapKey(bitmap.cacheKey()), m_transparentColour(transparentColour)
{
    if (bitmap.isNull())
        return;
    // The bitmap as opaque colour words (RGB32 pixels are 0xffRRGGBB).
    m_opaquePart = bitmap.convertToFormat(QImage::Format_RGB32);
    // One bit a pixel, set where the bitmap has the transparent colour.
    const QImage mask =
        m_opaquePart.createMaskFromColor(transparentColour | 0xff000000u, Qt::MaskInColor);
    // Widened to words; the bitmap cleared where it is set, which as a picture of its own is the
    // bitmap with its transparent colour left out.
    m_opaquePart.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    m_backgroundMask = QImage(bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bitmap.height(); ++y) {
        const uchar *bits = mask.constScanLine(y);
        auto *opaque = reinterpret_cast<quint32 *>(m_opaquePart.scanLine(y));
        auto *background = reinterpret_cast<quint32 *>(m_backgroundMask.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const quint32 word = (bits[x >> 3] >> (x & 7)) & 1 ? 0xffffffffu : 0u;
            background[x] = word;
            opaque[x] &= ~word;
        }
    }
}

bool TransparentBitmap::isMadeFrom(const QImage &bitmap, QRgb transparentColour) const
{
    return bitmap.cacheKey() == m_bitmapKey && transparentColour == m_transparentColour;
}

void TransparentBitmap::combineInto(QImage &to, QPoint at, QRect part) const
{
    uchar *const toBits = to.bits();
    const qsizetype toStride = to.bytesPerLine();
    const qsizetype stride = m_opaquePart.bytesPerLine(); // the mask's too
    for (int row = 0; row < part.height(); ++row) {
        const qsizetype offset = (part.top() + row) * stride;
        combineWords(
            reinterpret_cast<quint32 *>(toBits + (at.y() + row) * toStride) + at.x(),
            reinterpret_cast<const quint32 *>(m_backgroundMask.constBits() + offset) + part.left(),
            reinterpret_cast<const quint32 *>(m_opaquePart.constBits() + offset) + part.left(),
            part.width());
    }
}

void TransparentBitmap::draw(QImage &target, int x, int y) const
{
    const QRect area = QRect(QPoint(x, y), m_opaquePart.size()) & target.rect();
    if (area.isEmpty())
        return;
    const QRect part = area.translated(-x, -y);

    // Where the target holds the same pixel words, the result goes straight into it.
    if (target.format() == QImage::Format_RGB32
        || target.format() == QImage::Format_ARGB32_Premultiplied) {
        combineInto(target, area.topLeft(), part);
        return;
    }
    // Otherwise on a copy of the background in those words, written back in one go.
    QImage work = target.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    combineInto(work, QPoint(0, 0), part);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), work);
}

void drawTransparentBitmap(QImage &target, const QImage &bitmap, int x, int y,
                           QRgb transparentColour)
{
    TransparentBitmap(bitmap, transparentColour).draw(target, x, y);
}

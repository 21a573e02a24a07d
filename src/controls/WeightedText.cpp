#include "controls/WeightedText.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>

namespace {
// A letter of one upright stem and one of round strokes, whose ink grows with the stroke weight.
// Both are in the bold captions, so that their glyphs are made once for the probe and the caption.
const QString Probe = QStringLiteral("lo");

// A bold face draws its stems at least this much heavier; Wine's Tahoma Bold outlines come to
// about 1.0 of the regular face's ink, a true bold face to 1.3 and more.
constexpr double BoldInkRatio = 1.15;
} // namespace

double textInk(const QFont &font, const QString &text, qreal devicePixelRatio)
{
    // The letters' glyphs from the face the font draws in, set side by side by their advances:
    // the probe needs no text layout, only the strokes. Drawn as any text is, so that the glyphs
    // are made once, for the probe and for the captions that hold the same letters.
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    QPointF pen;
    for (const QPointF &advance : advances) {
        positions << pen;
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);

    QImage image(qCeil((pen.x() + 4) * devicePixelRatio),
                 qCeil((face.ascent() + face.descent() + 4) * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(2, 2 + face.ascent()), run);
    painter.end();
    double ink = 0;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            ink += 255 - qGray(line[x]);
    }
    return ink / 255;
}

bool boldNeedsEmboldening(const QFont &font, qreal devicePixelRatio)
{
    if (font.weight() < QFont::Bold)
        return false;
    static QHash<QString, bool> measured;
    const QString key = font.key() + u'@' + QString::number(devicePixelRatio);
    const auto known = measured.constFind(key);
    if (known != measured.constEnd())
        return *known;
    QFont regular = font;
    regular.setWeight(QFont::Normal);
    const double regularInk = textInk(regular, Probe, devicePixelRatio);
    const bool needs =
        regularInk > 0 && textInk(font, Probe, devicePixelRatio) < regularInk * BoldInkRatio;
    measured.insert(key, needs);
    return needs;
}

qreal devicePixel(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1;
    return ratio > 0 ? 1 / ratio : 1;
}

void drawWeightedText(QPainter &painter, const QPointF &baseline, const QString &text)
{
    painter.drawText(baseline, text);
    const qreal pixel = devicePixel(painter);
    if (boldNeedsEmboldening(painter.font(), 1 / pixel))
        painter.drawText(baseline + QPointF(pixel, 0), text);
}

#include "controls/WeightedText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace {
// Letters of upright stems and round strokes, whose ink grows with the stroke weight.
const QString Probe = QStringLiteral("Hlmnoed");

// A bold face draws its stems at least this much heavier; Wine's Tahoma Bold outlines come to
// about 1.0 of the regular face's ink, a true bold face to 1.3 and more.
constexpr double BoldInkRatio = 1.15;
} // namespace

double textInk(const QFont &font, const QString &text, qreal devicePixelRatio)
{
    const QFontMetricsF metrics(font);
    QImage image(qCeil((metrics.horizontalAdvance(text) + 4) * devicePixelRatio),
                 qCeil((metrics.height() + 4) * devicePixelRatio), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 2 + metrics.ascent()), text);
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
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

#include "ui/Pictures.h"

#include <QBitmap>

QPixmap glyphWithTransparentCorner(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QRgb corner = picture.pixel(0, picture.height() - 1);
    QPixmap glyph = QPixmap::fromImage(picture);
    glyph.setMask(QBitmap::fromImage(picture.createMaskFromColor(corner, Qt::MaskInColor)));
    return glyph;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/pictures/scriptlotse-%1.png").arg(size), QSize(size, size));
    return icon;
}

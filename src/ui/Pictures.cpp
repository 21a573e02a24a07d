#include "ui/Pictures.h"

#include <QResource>
#include <QtEndian>

// A prepared picture is its width and height, then its pixels row by row, every number 32 bits
// little-endian; the pixels are copied as they are.
QPixmap preparedPicture(const QString &name)
{
    const QByteArray bytes =
        QResource(QStringLiteral(":/pictures/%1.argb32").arg(name)).uncompressedData();
    if (bytes.size() < 8)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData());
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint64 pixels = quint64(width) * height;
    if (quint64(bytes.size() - 8) / 4 != pixels)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    qFromLittleEndian<quint32>(bytes.constData() + 8, qsizetype(pixels), image.bits());
    return QPixmap::fromImage(std::move(image));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(preparedPicture(QStringLiteral("scriptlotse-%1").arg(size)));
    return icon;
}

QIcon aboutIcon()
{
    return QIcon(preparedPicture(QStringLiteral("about-16")));
}

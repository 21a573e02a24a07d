#include "core/ReadFile.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maximumSize)
{
    // Windows has no FIFOs in the file system; devices and pipes have names of their own
    // ("\\.\", "CON") that are no regular files either.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential() || file.size() > maximumSize)
        return std::nullopt;
    const QByteArray bytes = file.read(maximumSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maximumSize)
        return std::nullopt;
    return bytes;
}

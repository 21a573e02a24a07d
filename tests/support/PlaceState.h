#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// What lies at `path`, in a form that shows any change: a link and where it leads, a directory,
// a device or pipe, a file and its bytes, or nothing.
inline QString placeState(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    if (!info.exists())
        return QStringLiteral("nothing");
    if (info.isDir())
        return QStringLiteral("directory");
    if (!info.isFile())
        return QStringLiteral("device or pipe");
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QStringLiteral("file ") + QString::fromLatin1(file.readAll().toHex())
               : QStringLiteral("unreadable");
}

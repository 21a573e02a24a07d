/*
 * Checks a drop's count and address before asking the disk.
 */
#include "platform/DroppedFile.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> singleDroppedFile(const QList<QUrl> &urls)
{
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    const QString path = urls.constFirst().toLocalFile();
    // A missing file passes too: isDir() is false for it.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

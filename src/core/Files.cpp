#include "core/Files.h"

#include <QFileInfo>

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString failedSaveText(const QString &shownPath, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(shownPath, reason);
}

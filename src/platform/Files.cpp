#include "platform/Files.h"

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

QString foreignOwnerReason(const QString &owner)
{
    return QStringLiteral("It belongs to the user \"%1\", and Scriptlotse writes only files of "
                          "the user running it, so it is left as it is.")
        .arg(owner);
}

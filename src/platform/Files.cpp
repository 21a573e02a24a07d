/*
 * Tests for a file and fills in error texts.
 */
#include "platform/Files.h"

#include <QFileInfo>

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString failedSaveText(const QString &shownPath, const QString &reason)
{
    // One arg() call fills both, so a "%2" in the path stays literal.
    return errorText(ErrorText::CannotCreateFile).arg(shownPath, reason);
}

QString foreignOwnerReason(const QString &owner)
{
    return errorText(ErrorText::ForeignOwner).arg(owner);
}

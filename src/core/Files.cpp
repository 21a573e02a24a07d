/*
 * Forwards one-off saves to a FilePlace that lives for a single call, tests paths for
 * non-directories and fills the error templates.
 */
#include "core/Files.h"

#include <QFileInfo>

bool isExistingFile(const QString &path)
{
    // QFileInfo follows links: one leading to a directory gives false, and so does one leading
    // nowhere.
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath,
                      const InPlaceRule &mayWriteInPlace)
{
    return FilePlace(path).save(bytes, shownPath, mayWriteInPlace);
}

QString writeInPlace(const QString &path, const QByteArray &bytes, const QString &shownPath,
                     const InPlaceRule &mayWriteInPlace)
{
    return FilePlace(path).writeInPlace(bytes, shownPath, mayWriteInPlace);
}

QString failedSaveText(const QString &shownPath, const QString &reason)
{
    // One arg() call fills both places, so a "%2" in the path stays.
    return errorText(ErrorText::CannotCreateFile).arg(shownPath, reason);
}

QString foreignOwnerReason(const QString &owner)
{
    return errorText(ErrorText::ForeignOwner).arg(owner);
}

#include "core/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Windows has no FIFOs in the file system, and its links need rights that plain users lack;
// QSaveFile's new file beside the old one and its replace are what the system offers.

QString writeInPlace(const QString &path, const QByteArray &bytes, const QString &shownPath,
                     const InPlaceRule &mayWriteInPlace)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return failedSaveText(shownPath, QStringLiteral("It is not a plain file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failedSaveText(shownPath, file.errorString());
    if (!mayWriteInPlace(file.readAll()))
        return failedSaveText(shownPath,
                              QStringLiteral("The file in its place is not one to overwrite."));
    if (!file.resize(0) || !file.seek(0))
        return failedSaveText(shownPath, file.errorString());
    const qint64 written = file.write(bytes);
    if (written >= 0 && written < bytes.size())
        return failedSaveText(shownPath, qt_error_string());
    if (written < 0 || !file.flush())
        return failedSaveText(shownPath, file.errorString());
    return {};
}

QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath,
                      const InPlaceRule &mayWriteInPlace)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return failedSaveText(shownPath, QStringLiteral("It is a link."));
    QSaveFile file(path);
    // Unbuffered, so that a write the disk takes only in part (a full disk, a size limit) shows
    // here: buffered, the rest would be dropped at the commit, which then succeeds all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (info.isFile())
            return writeInPlace(path, bytes, shownPath, mayWriteInPlace);
        return failedSaveText(shownPath, file.errorString());
    }
    const qint64 written = file.write(bytes);
    if (written >= 0 && written < bytes.size())
        // Qt reports no error for a write cut short; the system's reason is still in errno.
        return failedSaveText(shownPath, qt_error_string());
    if (written < 0 || !file.commit())
        return failedSaveText(shownPath, file.errorString());
    return {};
}

#include "core/Files.h"

#include <QFileInfo>
#include <QSaveFile>

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

namespace {

QString failedSaveText(const QString &shownPath, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(shownPath, reason);
}

} // namespace

QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath)
{
    QSaveFile file(path);
    // Where the directory takes no new file but the file itself may be written, the file is
    // written in place; only then can a failed write leave it cut short.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a write the disk takes only in part (a full disk, a size limit) shows
    // here: buffered, the rest would be dropped at the commit, which then succeeds all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failedSaveText(shownPath, file.errorString());
    const qint64 written = file.write(bytes);
    if (written >= 0 && written < bytes.size())
        // Qt reports no error for a write cut short; the system's reason is still in errno.
        return failedSaveText(shownPath, qt_error_string());
    if (written < 0 || !file.commit())
        return failedSaveText(shownPath, file.errorString());
    return {};
}

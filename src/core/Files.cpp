#include "core/Files.h"

#include <QFileInfo>
#include <QSaveFile>

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath)
{
    QSaveFile file(path);
    // Where the directory takes no new file but the file itself may be written, the file is
    // written in place; only then can a failed write leave it cut short.
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.commit())
        return {};
    return QStringLiteral("Cannot create file \"%1\". %2").arg(shownPath, file.errorString());
}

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
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.commit())
        return {};
    return QStringLiteral("Cannot create file \"%1\". %2").arg(shownPath, file.errorString());
}

#include "platform/FontFolder.h"

#include <QFontDatabase>

bool systemHasFontFamily(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QStringList familiesMissingFromSystem(const QStringList &families)
{
    const QStringList known = QFontDatabase::families();
    QStringList missing;
    for (const QString &family : families) {
        if (!known.contains(family, Qt::CaseInsensitive))
            missing << family;
    }
    return missing;
}

// Windows keeps no font cache a process could add a folder to: the files are registered one by
// one.
bool addFontFolderToProcess(const QString & /*folder*/, const QStringList & /*files*/)
{
    return false;
}

#include "platform/FontFolder.h"

#include <QFontDatabase>

bool systemHasFontFamily(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Windows keeps no font cache a process could add a folder to: the files are registered one by
// one.
bool addFontFolderToProcess(const QString & /*folder*/)
{
    return false;
}

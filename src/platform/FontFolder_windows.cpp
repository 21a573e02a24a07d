#include "platform/FontFolder.h"

#include "platform/FontEngine.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>

#include <windows.h>

bool systemHasFontFamily(const QString &family)
{
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
}

// Windows keeps no font cache a process could add a folder to: the files are registered one by
// one.
bool addFontFolderToProcess(const QString & /*folder*/)
{
    return false;
}

QStringList wineFontFolders()
{
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    QStringList folders;
    if (length > 0 && length < MAX_PATH) {
        folders << QDir::fromNativeSeparators(QString::fromWCharArray(windows, int(length)))
                       + QStringLiteral("/Fonts/");
    }
    if (runsUnderWine())
        folders << QStringLiteral("Z:/usr/share/wine/fonts/");
    return folders;
}

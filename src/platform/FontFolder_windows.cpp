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

QStringList familiesMissingFromSystem(const QStringList &families)
{
    // Qt's list of families names faces it cannot draw under Wine; see systemHasFontFamily().
    QStringList missing;
    for (const QString &family : families) {
        if (!systemHasFontFamily(family))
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

#include "platform/SystemPaths.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

LaunchCommand launchCommand(const QString &program, const QString &scriptPath)
{
    // QProcess quotes an argument with spaces, so the script path reaches VirtualDub whole.
    return {program, {scriptPath}};
}

QString systemDirectoryPath()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    return QString::fromWCharArray(buffer, int(length));
}

bool hasAviSynthLibrary(const QString &directory)
{
    const QFileInfo library(directory + QStringLiteral("\\avisynth.dll"));
    return library.exists() && !library.isDir();
}

QString nativeFilePath(const QString &path)
{
    return path;
}

QString windowsFormPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString pathSeparators()
{
    return QStringLiteral("\\:");
}

#include "platform/SystemPaths.h"

#include "core/WindowsNames.h"
#include "platform/Files.h"

#include <QDir>

#include <windows.h>

QString systemDirectoryPath()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    return QString::fromWCharArray(buffer, int(length));
}

QString wow64SystemDirectoryPath()
{
    // Fails where Windows has no 32-bit programs beside 64-bit ones: on a 32-bit Windows.
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemWow64DirectoryW(buffer, MAX_PATH);
    if (length == 0 || length > MAX_PATH)
        return {};
    return QString::fromWCharArray(buffer, int(length));
}

bool hasAviSynthLibrary(const QString &directory)
{
    return !directory.isEmpty() && isExistingFile(directory + QStringLiteral("\\avisynth.dll"));
}

// Windows finds a name in any letter case itself.
QString nativeFilePath(const QString &path, LastName /*lastName*/)
{
    return path;
}

QString windowsFormPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool windowsReadsSameFile(const QString &path, LastName /*lastName*/)
{
    return windowsKeepsNames(path);
}

QString pathSeparators()
{
    return QStringLiteral("\\:");
}

QString unusableWinePrefix()
{
    return {};
}

std::optional<ForeignWinePrefix> foreignWinePrefix()
{
    return std::nullopt;
}

// Windows looks names up in any letter case itself: nothing is listed.
FolderListingsKept::FolderListingsKept() : m_outermost(false) {}

FolderListingsKept::~FolderListingsKept() = default;

#include "platform/SystemPaths.h"

#include "core/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

// shellapi.h needs the types that windows.h declares.
#include <windows.h>

#include <shellapi.h>

namespace {
LPCWSTR wide(const QString &text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}
} // namespace

bool startDetachedProgram(const QString &program, const QString &scriptPath,
                          const QString &workingDirectory)
{
    // A start directory that is gone is a failed start, as on other systems, whatever the shell
    // would make of it.
    if (!QFileInfo(workingDirectory).isDir())
        return false;
    // Quoted, so that VirtualDub's command line takes the path whole, spaces and all. A Windows
    // path cannot contain a double quote itself.
    const QString parameters = u'"' + scriptPath + u'"';
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", wide(program), wide(parameters),
                                           wide(workingDirectory), SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

QString systemDirectoryPath()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    return QString::fromWCharArray(buffer, int(length));
}

bool hasAviSynthLibrary(const QString &directory)
{
    return isExistingFile(directory + QStringLiteral("\\avisynth.dll"));
}

QString nativeFilePath(const QString &path)
{
    return path;
}

QString windowsFormPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray ansiText(const QString &text)
{
    QStringEncoder ansi(QStringEncoder::System);
    return ansi.encode(text);
}

QString pathSeparators()
{
    return QStringLiteral("\\:");
}

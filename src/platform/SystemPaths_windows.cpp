#include "platform/SystemPaths.h"

#include "core/Files.h"
#include "core/HandoffMessages.h"
#include "core/WindowsNames.h"

#include <QDir>
#include <QFileInfo>

// shellapi.h needs the types that windows.h declares.
#include <windows.h>

#include <shellapi.h>

#include <optional>

namespace {
LPCWSTR wide(const QString &text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

// `text` in the code page `codePage`, or nothing when a character does not fit (no best fit, no
// default character).
std::optional<QByteArray> inCodePage(UINT codePage, const QString &text)
{
    if (text.isEmpty())
        return QByteArray();
    const auto *units = reinterpret_cast<LPCWCH>(text.utf16());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, int(text.size()),
                                         nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, int(text.size()), bytes.data(), size,
                        nullptr, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}
} // namespace

QString startDetachedProgram(const QString &program, const QString &scriptPath,
                             const QString &workingDirectory)
{
    // A start directory that is gone is a failed start, as on other systems, whatever the shell
    // would make of it.
    if (!QFileInfo(workingDirectory).isDir())
        return startFailureReason(StartFailure::WorkingDirectoryMissing, workingDirectory);
    // Quoted, so that VirtualDub's command line takes the path whole, spaces and all. A Windows
    // path cannot contain a double quote itself.
    const QString parameters = u'"' + scriptPath + u'"';
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", wide(program), wide(parameters),
                                           wide(workingDirectory), SW_SHOW);
    const auto code = reinterpret_cast<INT_PTR>(result);
    if (code > 32)
        return {};
    if (!QFileInfo::exists(program))
        return startFailureReason(StartFailure::ProgramMissing, workingDirectory);
    return QStringLiteral("The shell could not start it (error %1).").arg(qlonglong(code));
}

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

QString nativeFilePath(const QString &path)
{
    return path;
}

QString windowsFormPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool windowsReadsSameFile(const QString &path)
{
    return windowsKeepsNames(path);
}

AnsiText ansiText(const QString &text)
{
    return ansiTextInCodePage(text, int(GetACP()));
}

AnsiText ansiTextInCodePage(const QString &text, int page)
{
    AnsiText result;
    const auto codePage = UINT(page);
    result.codePage = page;
    if (codePage == CP_UTF8) {
        result.bytes = text.toUtf8();
        return result;
    }
    if (const std::optional<QByteArray> bytes = inCodePage(codePage, text)) {
        result.bytes = *bytes;
        return result;
    }
    // Name the first character that does not fit.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!inCodePage(codePage, character)) {
            result.unfitCharacter = character;
            return result;
        }
        i += length - 1;
    }
    result.unfitCharacter = text.left(1);
    return result;
}

QString pathSeparators()
{
    return QStringLiteral("\\:");
}

QString unusableWinePrefix()
{
    return {};
}

QString legacyNameLocale()
{
    return {};
}

QString wineStartLocale()
{
    return {};
}

// Windows looks names up in any letter case itself: nothing is listed.
FolderListingsKept::FolderListingsKept() : m_outermost(false) {}

FolderListingsKept::~FolderListingsKept() = default;

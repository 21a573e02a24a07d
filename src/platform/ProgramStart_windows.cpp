#include "platform/ProgramStart.h"

#include "core/ErrorTexts.h"
#include "core/HandoffMessages.h"

#include <QFileInfo>

// shellapi.h needs the types that windows.h declares.
#include <windows.h>

#include <shellapi.h>

namespace {

LPCWSTR wide(const QString &text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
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
    return errorText(ErrorText::ShellCannotStart).arg(qlonglong(code));
}

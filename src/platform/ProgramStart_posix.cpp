#include "platform/ProgramStart.h"

#include "core/HandoffMessages.h"
#include "platform/SystemPaths.h"
#include "platform/WineLocale_posix.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

bool isExeName(const QString &program)
{
    return program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

} // namespace

QString startDetachedProgram(const QString &program, const QString &scriptPath,
                             const QString &workingDirectory)
{
    // The file that was found is the one that starts: a relative name is taken from the current
    // directory, as the existence test took it, not looked up on PATH.
    const QString file = QFileInfo(nativeFilePath(program)).absoluteFilePath();
    const QString directory = nativeFilePath(workingDirectory);
    QProcess process;
    if (isExeName(program)) {
        process.setProgram(QStringLiteral("wine"));
        process.setArguments({file, windowsFormPath(scriptPath)});
        if (const WineLocale locale = wineLocale(); locale.replaced) {
            // LC_ALL outranks LC_CTYPE: where it is set, it is the one to replace.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            const QString variable = environment.value(QStringLiteral("LC_ALL")).isEmpty()
                                         ? QStringLiteral("LC_CTYPE")
                                         : QStringLiteral("LC_ALL");
            environment.insert(variable, QString::fromLatin1(locale.name));
            process.setProcessEnvironment(environment);
        }
    } else {
        process.setProgram(file);
        process.setArguments({nativeFilePath(scriptPath)});
    }
    process.setWorkingDirectory(directory);
    if (process.startDetached())
        return {};

    // The start goes into the working directory first, then runs wine or the program.
    if (!directory.isEmpty() && !QFileInfo(directory).isDir())
        return startFailureReason(StartFailure::WorkingDirectoryMissing, workingDirectory);
    if (isExeName(program) && QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
        return startFailureReason(StartFailure::WineMissing, workingDirectory);
    if (!QFileInfo::exists(file))
        return startFailureReason(StartFailure::ProgramMissing, workingDirectory);
    return process.errorString();
}

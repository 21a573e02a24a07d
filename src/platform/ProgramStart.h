#pragma once

#include <QString>

// Starting VirtualDub. One implementation per operating system: ProgramStart_windows.cpp,
// ProgramStart_posix.cpp.

// Starts `program` detached with `scriptPath` as its one argument and `workingDirectory` as its
// working directory. All three are in the program's own path form. Under Wine a program whose
// name ends in ".exe" is started through `wine`, and is given the script path in Windows form.
// Returns why it could not be started (a sentence for the error box), or an empty text.
QString startDetachedProgram(const QString &program, const QString &scriptPath,
                             const QString &workingDirectory);

#pragma once

#include <QString>
#include <QStringList>

// What differs between Windows and a system where VirtualDub and AviSynth run under Wine.
// One implementation per operating system: SystemPaths_windows.cpp, SystemPaths_posix.cpp.

// Starts `program` detached with `scriptPath` as its one argument and `workingDirectory` as its
// working directory; false when it could not be started. All three are in the program's own path
// form. Under Wine a program whose name ends in ".exe" is started through `wine`, and is given
// the script path in Windows form.
bool startDetachedProgram(const QString &program, const QString &scriptPath,
                          const QString &workingDirectory);

// The Windows system directory, where AviSynth's library is looked for.
QString systemDirectoryPath();

// Whether `directory` holds AviSynth's library.
bool hasAviSynthLibrary(const QString &directory);

// A path of the program's own form as this system's file functions need it.
QString nativeFilePath(const QString &path);

// A path as Windows programs (VirtualDub, AviSynth) must read it.
QString windowsFormPath(const QString &path);

// Text as Windows programs (AviSynth) read it from a file: 8 bits a character, in the ANSI code
// page.
QByteArray ansiText(const QString &text);

// The characters after which a path's file name begins.
QString pathSeparators();

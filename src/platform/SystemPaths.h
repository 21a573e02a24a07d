#pragma once

#include <QString>
#include <QStringList>

// What differs between Windows and a system where VirtualDub and AviSynth run under Wine.
// One implementation per operating system: SystemPaths_windows.cpp, SystemPaths_posix.cpp.

// The program and arguments that start `program` with `scriptPath` as its one argument.
struct LaunchCommand
{
    QString program;
    QStringList arguments;
};
LaunchCommand launchCommand(const QString &program, const QString &scriptPath);

// The Windows system directory, where AviSynth's library is looked for.
QString systemDirectoryPath();

// Whether `directory` holds AviSynth's library.
bool hasAviSynthLibrary(const QString &directory);

// A path of the program's own form as this system's file functions need it.
QString nativeFilePath(const QString &path);

// A path as Windows programs (VirtualDub, AviSynth) must read it.
QString windowsFormPath(const QString &path);

// The characters after which a path's file name begins.
QString pathSeparators();

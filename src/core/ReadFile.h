#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a whole regular file of at most `maximumSize` bytes; a link to one is followed. Nothing
// when the file cannot be opened or read, when it is anything else (a FIFO, socket, device or
// directory) or when it is larger. The type is checked on the opened file, which is opened
// without waiting for a writer, so that no path can make the program hang or read endlessly.
// One implementation per operating system: ReadFile_posix.cpp, ReadFile_windows.cpp.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maximumSize);

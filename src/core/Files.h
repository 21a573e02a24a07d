#pragma once

#include <QByteArray>
#include <QString>

// The two file rules that the settings file, the script and the desktop seam share. Paths are
// native paths.

// True when something exists at `path` that is not a directory.
bool isExistingFile(const QString &path);

// Replaces the file at `path` with `bytes` atomically: a failed write leaves the previous file
// whole. In a directory that takes no new file, an existing file that may be written is written
// in place instead. On failure returns the text for the error box, naming the file as `shownPath`;
// on success an empty text.
QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath);

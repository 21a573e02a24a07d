#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The file rules that the settings file, the script and the desktop seam share. Paths are native
// paths.

// True when something exists at `path` that is not a directory.
bool isExistingFile(const QString &path);

// Decides from a file's current bytes whether it may be written over in place.
using InPlaceRule = std::function<bool(const QByteArray &current)>;

// Replaces whatever is at `path` with a new file holding `bytes`, atomically: the bytes go into a
// new file beside it, which then takes the name. A link at `path` is replaced, never followed, so
// no file elsewhere is ever written. A failed write leaves the previous file whole.
//
// Where the directory takes no new file, a plain file at `path` is written in place instead, but
// only when `mayWriteInPlace` accepts its current bytes; a link, a pipe, a device or a socket is
// never opened for writing, and nothing waits. On failure returns the text for the error box,
// naming the file as `shownPath`; on success an empty text.
QString saveWholeFile(const QString &path, const QByteArray &bytes, const QString &shownPath,
                      const InPlaceRule &mayWriteInPlace);

// The in-place half of saveWholeFile(), on its own: writes `bytes` over the plain file at `path`
// when `mayWriteInPlace` accepts the bytes that very file holds. The file is opened without
// following a link and without waiting, and checked once open, so nothing swapped in after a
// check is written. A failed write can leave the file cut short.
QString writeInPlace(const QString &path, const QByteArray &bytes, const QString &shownPath,
                     const InPlaceRule &mayWriteInPlace);

// The error box's text for a file that could not be written.
QString failedSaveText(const QString &shownPath, const QString &reason);

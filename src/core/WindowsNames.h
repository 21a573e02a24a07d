#pragma once

#include <QString>

// Names that Windows reads as another file than the one they name.

// False when Windows, given `windowsPath` (a path in its own form, "\" or "/" between names),
// would open another file than the one the names spell: it drops the dots and spaces at the end
// of every name ("clips." is read as "clips"), it reads the characters < > : " | ? * in a name as
// wildcards, streams or redirections (the drive's colon aside), it opens nothing by a name with a
// control character below U+0020 (a NUL, a tab, a line feed), and it takes a device name in the
// last place, with anything after it that starts with a dot or a colon ("nul.avs", "COM1.avi",
// "con:x.avi", "CONOUT$.avi"), for the device.
bool windowsKeepsNames(const QString &windowsPath);

// The longest path, in UTF-16 units as Windows counts them, that a Windows program which is not
// long-path aware opens: MAX_PATH, 260 with the terminating null. VirtualDub and AviSynth are such
// programs; a longer path fails there with "The filename, directory name, or volume label syntax
// is incorrect" (error 123) or "A device attached to the system is not functioning" (error 31).
constexpr qsizetype LongestWindowsPath = 259;

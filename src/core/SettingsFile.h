#pragma once

#include "core/ErrorTexts.h"
#include "core/SettingsList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings file "Skriptlotse.ini": 16 lines, each ended by CR LF, 8-bit text. Its load and
// save in its place are SettingsFilePlace.h's (src/settings).
namespace SettingsFile {

inline const QString FileName = QStringLiteral("Skriptlotse.ini");

// The 16 lines of the file that a first start writes: each setting's header and default value.
QStringList defaultLines();

// The 16 lines of a complete file: each setting's header and its value in `values`.
QStringList completeLines(const SettingsValues &values);

// File bytes to lines, the first 16 of them (the program reads no other, and the settings dialog
// writes 16): CR LF, a lone CR and a lone LF each end a line (so LF CR ends two); a last line
// without an end is still a line. Nothing else is touched, and nothing after line 16 is decoded. A
// line in the system's 8-bit encoding (UTF-8 on Linux, the ANSI code page on Windows) is read as
// such; a line that is not valid in it is read as Latin-1, so that no byte stops the program or
// goes missing, and one odd byte changes only its own line.
QStringList parse(const QByteArray &bytes);

// Lines to file bytes in the system's 8-bit encoding, each line followed by CR LF. Whatever
// parse() read comes back as the same lines.
QByteArray serialize(const QStringList &lines);

// A settings file is 16 short lines; anything larger than this is not one.
constexpr qint64 MaximumSize = 1024 * 1024;

// The settings file's path in the start directory; empty when there is no start directory
// (the directory the program was started from has been deleted) or its name was not valid
// UTF-8 (Qt reads each such byte as U+FFFD, which names another directory), so that the file
// never lands anywhere else.
QString pathIn(const QString &startDirectory);

// The error box's text when the program cannot keep its settings file in the directory it was
// started from, `startDirectory` as Qt reads it: one that no longer exists (empty), or one whose
// name was not valid UTF-8. Empty when it can.
QString startDirectoryRefusal(const QString &startDirectory);

// The error box's text when the program is started from a directory that no longer exists.
inline const QString NoStartDirectoryText = errorText(ErrorText::NoStartDirectory);

// The error box's text when the name of the directory the program was started from is not
// valid UTF-8; "%1" is the name as Qt reads it.
inline const QString UndecodableStartDirectoryText =
    errorText(ErrorText::UndecodableStartDirectory);

// Why the save leaves a file alone that the load refused.
inline const QString RefusedFileReason = errorText(ErrorText::RefusedSettingsFile);

} // namespace SettingsFile

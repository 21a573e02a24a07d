#pragma once

#include "core/ErrorTexts.h"
#include "core/SettingsList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The settings file "Skriptlotse.ini": 16 lines, each ended by CR LF, 8-bit text.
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

// True when a file (not a directory) exists at `path`.
bool exists(const QString &path);

// A settings file is 16 short lines; anything larger than this is not one.
constexpr qint64 MaximumSize = 1024 * 1024;

// The owner of the settings file, or of a link on the way to it, when that is anyone other than
// the user running the program or root; empty when it is the user's.
QString foreignOwner(const QString &path);

// The sentence the faulty-settings-file box adds, in German and English, for a settings file that
// is not trusted: another user's, one behind a link of another user's (both naming that user), or
// one with further names in a folder others may write to. Empty for a trusted one.
QString distrustText(const QString &path);

// Reads the file; nothing when it cannot be opened or read, is no regular file (a FIFO, socket,
// device or directory, also behind a link), is larger than MaximumSize, or is not trusted (see
// distrustText()). Never waits for a writer.
std::optional<QStringList> load(const QString &path);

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

// Why save() leaves a file alone that load() refused.
inline const QString RefusedFileReason = errorText(ErrorText::RefusedSettingsFile);

// Writes the file atomically: a failed write leaves the previous file whole. A link to a settings
// file is kept and the file it leads to written; whatever load() refuses, another user's file and
// a write-protected one are never written (the error box says so). What the file keeps is
// FilePlace::save()'s. On failure returns the text for the error box, naming the file; on success
// an empty text.
QString save(const QString &path, const QStringList &lines);

} // namespace SettingsFile

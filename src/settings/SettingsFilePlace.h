#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The settings file in its place: whether it is there and trusted, its load and its save. The
// format is SettingsFile.h's; the steps on the file are the platform's file places (Files.h).
namespace SettingsFile {

// True when a file (not a directory) exists at `path`.
bool exists(const QString &path);

// The sentence the faulty-settings-file box adds, in German and English, for a settings file that
// is not trusted: another user's, one behind a link of another user's (both naming that user), or
// one with further names in a folder others may write to. Empty for a trusted one.
QString distrustText(const QString &path);

// Reads the file; nothing when it cannot be opened or read, is no regular file (a FIFO, socket,
// device or directory, also behind a link), is larger than MaximumSize, or is not trusted (see
// distrustText()). Never waits for a writer.
std::optional<QStringList> load(const QString &path);

// Writes the file atomically: a failed write leaves the previous file whole. A link to a settings
// file is kept and the file it leads to written; whatever load() refuses, another user's file and
// a write-protected one are never written (the error box says so). What the file keeps is
// FilePlace::save()'s. On failure returns the text for the error box, naming the file; on success
// an empty text.
QString save(const QString &path, const QStringList &lines);

} // namespace SettingsFile

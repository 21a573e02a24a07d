#pragma once

#include <QByteArray>
#include <QString>

class FilePlace;

// The script file at its place: what is there before it is written, and the write.

// What is at the script's place before it is written.
enum class ScriptPlace {
    Free,              // nothing
    OurScript,         // a plain file holding a script of this program: it may be replaced
    UsersFile,         // a plain file holding anything else: the user's own
    NotAPlainFile,     // a symbolic link (dangling too), a directory, a device, a pipe, a socket
    WriteProtected,    // a script of this program that has no write permission bit
    BehindForeignLink, // the way there leads through a link of another user's
};
// A script of ours that belongs to another user than the one running the program (or root), or
// that has further names in a folder others may write to, is a user's file.
ScriptPlace scriptPlace(const FilePlace &place);

// Writes the script file at `place`: the line, already in the 8-bit form its reader expects,
// followed by CR LF, replacing any file of that name. On failure returns the text for the error
// box, naming the file as `shownPath`; on success an empty text.
QString saveScript(const FilePlace &place, const QByteArray &line, const QString &shownPath);

#pragma once

#include <QByteArray>
#include <QString>

class FilePlace;

// The script of the hand-off without any window: what it is called and where it goes, its one
// line, and writing it.

// The script's name and directory as derived from a chosen video file.
struct ScriptName
{
    QString baseName;  // the file name less its last four characters
    QString directory; // the video's directory followed by the directory separator
};

// Splits a chosen file's full path. `separators` holds this system's path separators: the first
// one separates directories, any further ones end a drive name (Windows: "\\:"; elsewhere "/").
// The root keeps its separator, so a file in the root gives a directory ending in two of them.
ScriptName scriptNameForVideo(const QString &videoPath, const QString &separators);

// The name as the hand-off uses it: spaces in the base name become underscores, and a target
// directory from the settings takes the video's directory's place unless it is "same as video".
// The target is used as it stands, so one without a closing separator runs into the name.
ScriptName scriptNameAtTarget(ScriptName name, const QString &target);

// The script file's path for a name: its directory, its base name and ".avs".
QString scriptPathFor(const ScriptName &name);

// Which frame-rate button is checked; Unchosen before any settings refresh has selected one.
enum class FrameRate { Unchosen, NoRate, Pal, Ntsc, Other };

// The one line of the AviSynth script. `otherRate` is used as it stands, for the other rate only.
// With no button checked the line is empty.
QString scriptLine(FrameRate rate, const QString &videoPath, const QString &otherRate);

// What keeps a video path out of the script's string: a double quote would end the string early,
// a line end or another control character would end or garble the line.
enum class ScriptStringFault { None, DoubleQuote, ControlCharacter };
ScriptStringFault scriptStringFault(const QString &videoPath);

// True when `text` holds a line end or another control character, which would end or garble the
// script's line (the other rate is checked with it).
bool holdsControlCharacter(const QString &text);

// True for the bytes of a script exactly as this program writes it: the one line
// DirectShowSource("<path>") or DirectShowSource("<path>", fps=<rate>), followed by CR LF, where
// the path holds no double quote or control character and the rate is one or more of the
// characters the rate box takes (digits and the point). Anything added makes it the user's file.
bool isScriptOfOurs(const QByteArray &bytes);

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
ScriptPlace scriptPlace(const QString &nativePath);

// True when `nativePath` is still a plain file, not a link, holding exactly `bytes`.
bool holdsExactly(const QString &nativePath, const QByteArray &bytes);

// The script file's bytes: the line, already in the 8-bit form its reader expects, and CR LF.
QByteArray scriptFileBytes(const QByteArray &line);

// Writes the script file at `filePath`: the line, already in the 8-bit form its reader expects,
// followed by CR LF, replacing any file of that name. On failure returns the text for the error
// box, naming the file as `shownPath`; on success an empty text.
QString saveScript(const FilePlace &place, const QByteArray &line, const QString &shownPath);
QString saveScript(const QString &filePath, const QByteArray &line, const QString &shownPath);

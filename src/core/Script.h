#pragma once

#include <QByteArray>
#include <QString>

// The script of the hand-off without any window: what it is called and where it goes, its one
// line and the bytes of its file.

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

// The script file's bytes: the line, already in the 8-bit form its reader expects, and CR LF.
QByteArray scriptFileBytes(const QByteArray &line);

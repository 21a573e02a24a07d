#pragma once

#include <QString>

#include <optional>

// The pieces of the hand-off that need no window: where the script goes and what it is called,
// the script line, writing the script file, and the texts of the hand-off's message boxes.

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

// Which frame-rate button is checked; None before any settings refresh has selected one.
enum class FrameRate { None, NoRate, Pal, Ntsc, Free };

// The one line of the AviSynth script. `freeRate` is used as it stands, for the free rate only.
// With no button checked the line is empty.
QString scriptLine(FrameRate rate, const QString &videoPath, const QString &freeRate);

// A double quote would end the script's string early and change what the line says.
bool fitsIntoScriptString(const QString &videoPath);

// Writes the script file at `filePath`: the line, already in the 8-bit form its reader expects,
// followed by CR LF, replacing any file of that name. On failure returns the text for the error
// box, naming the file as `shownPath`; on success an empty text.
QString saveScript(const QString &filePath, const QByteArray &line, const QString &shownPath);

// The error box's text when VirtualDub could not be started.
QString startFailureText(const QString &program);

// The message boxes of the hand-off.
enum class HandoffMessage {
    AviSynthMissing,
    VirtualDubMissing,
    VideoMissing,
    QuoteInVideoPath,
    ScriptWouldReplaceVideo,
    ScriptWritten,
};

struct MessageBoxText
{
    QString text;
    QString caption;
};

// The box for `message` in the language `languageCode` ("deu" or "eng"). For any other code some
// messages show an empty box with their caption and the others none (nothing returned).
// `scriptPath` goes into the script note.
std::optional<MessageBoxText> handoffMessage(HandoffMessage message, const QString &languageCode,
                                             const QString &scriptPath = {});

// The AviSynth project's address that the missing-AviSynth message names.
inline const QString AviSynthAddress = QStringLiteral("http://avisynth.nl");

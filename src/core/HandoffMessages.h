#pragma once

#include <QString>

#include <optional>

// The texts of the hand-off's message boxes.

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

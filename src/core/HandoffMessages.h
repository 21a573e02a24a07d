#pragma once

#include "core/Languages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The texts of the hand-off's message boxes.

// Why a program could not be started.
enum class StartFailure {
    ProgramMissing,
    WorkingDirectoryMissing,
    WineMissing, // a Windows program, and no `wine` to start it with
};

// The sentence that names a reason in the error box; `workingDirectory` goes into its sentence.
QString startFailureReason(StartFailure failure, const QString &workingDirectory);

// The error box's text when VirtualDub could not be started: the program, then the reason.
QString startFailureText(const QString &program, const QString &reason);

// The message boxes of the hand-off.
enum class HandoffMessage {
    AviSynthMissing,
    VirtualDubMissing,
    VideoMissing,
    QuoteInVideoPath,
    ControlCharacterInVideoPath,
    ControlCharacterInFrameRate,
    VideoPathReadOtherwise,   // details: the video's path
    CharacterOutsideCodePage, // details: the character, the code page, its code point
    ScriptWouldReplaceVideo,
    ScriptPathReadOtherwise,   // details: the script's path
    ScriptPlaceNotAPlainFile,  // details: the script's path
    ScriptPlaceHoldsUsersFile, // details: the script's path
    ScriptWritten,             // details: the script's path
    ScriptPlaceWriteProtected, // details: the script's path
    // Paths this program and Wine would read as different files.
    UndecodableName,         // details: the path, as decoded with U+FFFD for each undecodable byte
    UnusableWinePrefix,      // details: WINEPREFIX as set
    NameInLegacyCharacters,  // details: the path, the locale Wine reads names in
    ScriptBehindForeignLink, // details: the script's path, the link's owner
    WinePrefixOfAnotherUser, // details: the prefix, its owner
    PathTooLongForWindows,   // details: the path in Windows form, its length, the limit
};

struct MessageBoxText
{
    QString text;
    QString caption;
};

// Where a message goes when the language is none of languages().
enum class OtherLanguage { EmptyBox, NoBox };

// A message box in every language. "%1", "%2" and "%3" in a text stand for the message's details.
struct HandoffMessageRow
{
    HandoffMessage message;
    LanguageTexts caption;
    LanguageTexts text;
    OtherLanguage otherLanguage;
    QString otherCaption;
};

const QList<HandoffMessageRow> &handoffMessageTable();

// The box for `message` in the language `languageCode` (one of languages()). For any other code
// some messages show an empty box with their caption and the others none (nothing returned).
// `details` fill the text's places in order (the enumeration names them).
std::optional<MessageBoxText> handoffMessage(HandoffMessage message, const QString &languageCode,
                                             const QStringList &details = {});

// A character's code point as Unicode names it, such as "U+00E9" or "U+1F3AC": the note that
// refuses a character shows it beside the character, which a font may lack.
QString codePointName(const QString &character);

// The AviSynth project's address that the missing-AviSynth message names.
inline const QString AviSynthAddress = QStringLiteral("http://avisynth.nl");

/*
 * Builds the words for boxes about starting a program and writing a script, without showing
 * anything itself. For a failed start, startFailureReason() turns the kind of failure into a
 * sentence, which startFailureText() can append to the line naming the program. The other messages
 * lie in one constant table: handoffMessage() finds the row, picks the column of the interface
 * language and puts the details into the text. A language without a column gets what the row sets
 * for it, a box without text or no box at all. The table is built on the first call and only read
 * afterwards.
 */
#include "core/HandoffMessages.h"

#include "core/ErrorTexts.h"

// `workingDirectory` is used for WorkingDirectoryMissing alone and ignored for the other kinds.
// The result does not name the program; startFailureText() does that.
QString startFailureReason(StartFailure failure, const QString &workingDirectory)
{
    // Without a default label, a compiler that checks switches over enums can point out a kind
    // that has no case here.
    switch (failure) {
    case StartFailure::ProgramMissing:
        return errorText(ErrorText::ProgramMissing);
    case StartFailure::WorkingDirectoryMissing:
        return errorText(ErrorText::WorkingDirectoryMissing).arg(workingDirectory);
    case StartFailure::WineMissing:
        return errorText(ErrorText::WineMissing);
    }
    // Reached for a value that no case names. startFailureText() takes the empty string as no
    // reason and returns its first sentence alone.
    return {};
}

// Names the first code point of `character` and ignores what follows it: an "e" with a combining
// accent U+0301 after it gives "U+0065". The empty string gives "U+0000", the same name as a null
// character.
QString codePointName(const QString &character)
{
    // toUcs4() joins surrogate pairs, which reading the first QChar would not: U+1F600 is held as
    // the two units D83D and DE00 and comes out as one value. The test for emptiness has to come
    // first because constFirst() needs a list with at least one element.
    const char32_t codePoint = character.isEmpty() ? 0 : character.toUcs4().constFirst();
    // The width 4 is a minimum, filled up with zeros: ı, hexadecimal 131, becomes "0131", while
    // 1F600 keeps its five digits. arg() writes the digits a to f in lower case, so ς gives
    // "U+03c2" until toUpper() makes it "U+03C2".
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString startFailureText(const QString &program, const QString &reason)
{
    // Only the program's name goes through arg(). The reason is joined on afterwards, so a "%1" in
    // a directory name it quotes stays as it is.
    const QString text = errorText(ErrorText::CannotStart).arg(program);
    // The space is added only together with a reason, so that a text without one does not end in a
    // blank.
    return reason.isEmpty() ? text : text + u' ' + reason;
}

namespace {

// Each pair is a line feed followed by a carriage return, the reverse of the Windows line ending,
// so code that splits or compares the finished texts has to expect this order. The rows join this
// string into their templates, before the places are filled.
const QString Paragraph = QStringLiteral("\n\r\n\r");

// What Windows reads as another name, in the notes that refuse a path.
const QString ReadOtherwiseGerman = QStringLiteral(
    "Windows liest diese Namen anders: Namen, die auf einen Punkt oder ein Leerzeichen enden, "
    "Namen mit einem der Zeichen < > : \" | ? *, Gerätenamen (etwa NUL, CON oder CONIN$, auch "
    "mit Endung oder Doppelpunkt), Backslashes in Namen, Namen, die es in mehreren Schreibweisen "
    "gibt, Buchstaben, die Wine in anderer Schreibweise anders zuordnet (etwa ς und Σ oder ı und "
    "I), und Ordner, die kein Laufwerk erreicht.");
// Lists the same cases as the German text above, so a change to one belongs in the other too. Both
// are joined into templates that are filled later: a "%1" written in here would be replaced by the
// path. They end without a blank, which is why the sentence that a row adds after them starts with
// one.
const QString ReadOtherwiseEnglish = QStringLiteral(
    "Windows reads these names otherwise: names ending in a dot or a space, names holding one "
    "of the characters < > : \" | ? *, device names (such as NUL, CON or CONIN$, with any "
    "extension or colon), backslashes in names, names that exist in several letter cases, "
    "letters that Wine pairs with other letter cases than here (such as ς and Σ, or ı and I), "
    "and folders that no drive reaches.");

} // namespace

// A row holds the key, the captions, the texts, the choice for languages without a column, and the
// caption for that choice. Captions and texts have German first and English second, an order that
// must agree with the index from languageColumn(). Places are numbered by their position in
// `details`, not by where they stand in the sentence: in CharacterOutsideCodePage "%3" comes
// before "%2" and still takes the third detail. Both languages of a row use the same places, so
// one list of details serves either.
const QList<HandoffMessageRow> &handoffMessageTable()
{
    // A local static is built once, on the first call, so the returned reference stays valid from
    // then on. Building it reads the strings above, so the first call must come after this file's
    // constants are initialised, as calls made from main() onwards do.
    static const QList<HandoffMessageRow> rows = {
        {HandoffMessage::AviSynthMissing,
         {QStringLiteral("Error!"), QStringLiteral("Error!")},
         {QStringLiteral("   AviSynth konnte nicht gefunden werden, bitte Installieren!")
              + Paragraph + QString(34, u' ') + AviSynthAddress + Paragraph
              + QStringLiteral("Diese Prüfung kann unter \"Einstellungen\" abgeschaltet werden."),
          QString(12, u' ') + QStringLiteral("Could not found AviSynth, pleas Install!")
              + QString(9, u' ') + Paragraph + QString(29, u' ') + AviSynthAddress + Paragraph
              + QString(12, u' ') + QStringLiteral("You can disable this check in \"Settings\".")},
         OtherLanguage::EmptyBox,
         QStringLiteral("Error!")},
        {HandoffMessage::VirtualDubMissing,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Bitte Pfad zu VirtualDub, unter Extras-Einstellungen angeben!"),
          QStringLiteral("Pleas indicate VirtualDub location, in Extras-Settings!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::VideoMissing,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Video-Datei konnte nicht gefunden werden!"),
          QStringLiteral("Could not found video file!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::QuoteInVideoPath,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Der Pfad der Video-Datei enthält ein Anführungszeichen (\") und kann "
                         "nicht in ein AVS-Script geschrieben werden!"),
          QStringLiteral("The video file's path contains a double quote (\") and cannot be "
                         "written into an AVS script!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ControlCharacterInVideoPath,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Der Pfad der Video-Datei enthält ein Steuerzeichen (etwa einen "
                         "Zeilenumbruch) und kann nicht in ein AVS-Script geschrieben werden!"),
          QStringLiteral("The video file's path contains a control character (such as a line "
                         "break) and cannot be written into an AVS script!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ControlCharacterInFrameRate,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Die Bildrate enthält ein Steuerzeichen (etwa einen Zeilenumbruch) und "
                         "kann nicht in ein AVS-Script geschrieben werden!"),
          QStringLiteral("The frame rate contains a control character (such as a line break) and "
                         "cannot be written into an AVS script!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::VideoPathReadOtherwise,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Windows-Programme würden den Pfad der Video-Datei als eine andere Datei "
                         "lesen:")
              + Paragraph + QStringLiteral("%1") + Paragraph + ReadOtherwiseGerman
              + QStringLiteral(" Bitte die Video-Datei umbenennen oder verschieben. Das Script "
                               "wird nicht erzeugt!"),
          QStringLiteral("Windows programs would read the video file's path as another file:")
              + Paragraph + QStringLiteral("%1") + Paragraph + ReadOtherwiseEnglish
              + QStringLiteral(" Please rename or move the video file. The script is not "
                               "created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::CharacterOutsideCodePage,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Das Zeichen \"%1\" (%3) kann nicht in das AVS-Script geschrieben werden: "
                         "AviSynth liest das Script in der Codepage %2, die dieses Zeichen nicht "
                         "enthält. Es wird nicht erzeugt!"),
          QStringLiteral(
              "The character \"%1\" (%3) cannot be written into the AVS-Script: AviSynth "
              "reads the script in code page %2, which does not hold this character. "
              "It is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptWouldReplaceVideo,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral(
              "Das AVS-Script hätte denselben Namen wie die gewählte Datei und würde sie "
              "überschreiben. Es wird nicht erzeugt!"),
          QStringLiteral("The AVS-Script would have the same name as the chosen file and would "
                         "overwrite it. It is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptPathReadOtherwise,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Windows-Programme würden den Pfad des AVS-Scripts als eine andere Datei "
                         "lesen:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Bitte als Zielverzeichnis einen Laufwerkspfad (etwa C:\\) oder "
                               "einen Pfad ohne \"..\" und ohne Backslash angeben. ")
              + ReadOtherwiseGerman + QStringLiteral(" Es wird nicht erzeugt!"),
          QStringLiteral("Windows programs would read the AVS-Script's path as another file:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Please give a drive path (such as C:\\) or a path without \"..\" "
                               "and without backslashes as the target directory. ")
              + ReadOtherwiseEnglish + QStringLiteral(" It is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptPlaceNotAPlainFile,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("An der Stelle des AVS-Scripts liegt ein symbolischer Link oder etwas "
                         "anderes als eine gewöhnliche Datei:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Es wird nicht überschrieben. Das Script wird nicht erzeugt!"),
          QStringLiteral("The AVS-Script's place is taken by a symbolic link or by something "
                         "other than a plain file:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("It is not overwritten. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptPlaceHoldsUsersFile,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Es gibt schon eine Datei mit dem Namen des AVS-Scripts, die Scriptlotse "
                         "nicht geschrieben hat:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Sie wird nicht überschrieben. Das Script wird nicht erzeugt!"),
          QStringLiteral("A file with the AVS-Script's name exists that Scriptlotse did not "
                         "write:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("It is not overwritten. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptWritten,
         {QStringLiteral("Note!"), QStringLiteral("Note!")},
         {QStringLiteral("Folgendes AVS-Script wurde erzeugt:") + Paragraph + QStringLiteral("%1")
              + Paragraph
              + QStringLiteral("Dieses Script wird nicht beim Beenden von Scriptlotse gelöscht!"),
          QStringLiteral("Following AVS-Script has ben created:") + Paragraph + QStringLiteral("%1")
              + Paragraph
              + QStringLiteral("This script will not be deleted after closing Scriptlotse!")},
         OtherLanguage::EmptyBox,
         QStringLiteral("Note!")},
        {HandoffMessage::ScriptPlaceWriteProtected,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Das AVS-Script ist schreibgeschützt:") + Paragraph + QStringLiteral("%1")
              + Paragraph
              + QStringLiteral("Es wird nicht überschrieben. Das Script wird nicht erzeugt!"),
          QStringLiteral("The AVS-Script is write-protected:") + Paragraph + QStringLiteral("%1")
              + Paragraph + QStringLiteral("It is not overwritten. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::UndecodableName,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Ein Name in diesem Pfad ist kein gültiger UTF-8-Text (angezeigt als "
                         "\uFFFD), daher ist nicht sicher, welche Datei er bezeichnet:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Bitte die Datei oder den Ordner umbenennen. Das Script wird nicht "
                               "erzeugt!"),
          QStringLiteral("A name in this path is not valid UTF-8 text (shown as \uFFFD), so it is "
                         "not certain which file it names:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Please rename the file or folder. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::UnusableWinePrefix,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Wine kann das Präfix in WINEPREFIX nicht verwenden:") + Paragraph
              + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Wine nimmt nur den absoluten Pfad eines Ordners, VirtualDub würde "
                               "also nicht starten. Bitte WINEPREFIX auf einen absoluten "
                               "Ordnerpfad setzen oder es für ~/.wine entfernen. Das Script wird "
                               "nicht erzeugt!"),
          QStringLiteral("Wine cannot use the prefix in WINEPREFIX:") + Paragraph
              + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Wine takes only the absolute path of a folder, so VirtualDub would "
                               "not start. Please set WINEPREFIX to an absolute folder path, or "
                               "unset it for ~/.wine. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::NameInLegacyCharacters,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Wine liest Dateinamen im Zeichensatz des Gebietsschemas \"%2\", nicht in "
                         "UTF-8 wie Scriptlotse, und würde diesen Pfad als eine andere Datei "
                         "lesen:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Von dieser Sprache ist kein UTF-8-Gebietsschema installiert. Bitte "
                               "eines installieren, Scriptlotse in einem UTF-8-Gebietsschema "
                               "starten oder nur ASCII-Zeichen im Pfad verwenden. Das Script wird "
                               "nicht erzeugt!"),
          QStringLiteral("Wine reads file names in the character set of the locale \"%2\", not in "
                         "UTF-8 as Scriptlotse does, and would read this path as another file:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("No UTF-8 locale of this language is installed. Please install "
                               "one, start Scriptlotse in a UTF-8 locale, or use only ASCII "
                               "characters in the path. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::ScriptBehindForeignLink,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Der Weg zum AVS-Script führt über einen symbolischen Link des Benutzers "
                         "\"%2\", nicht über einen von Ihnen:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Scriptlotse folgt ihm nicht. Das Script wird nicht erzeugt!"),
          QStringLiteral("The way to the AVS-Script leads through a symbolic link of the user "
                         "\"%2\", not one of yours:")
              + Paragraph + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Scriptlotse does not follow it. The script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::WinePrefixOfAnotherUser,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Das Wine-Präfix gehört dem Benutzer \"%2\", nicht Ihnen:") + Paragraph
              + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Wine startet nur in einem eigenen Präfix, VirtualDub würde also "
                               "nicht starten. Bitte WINEPREFIX auf ein Präfix setzen, das Ihnen "
                               "gehört. Das Script wird nicht erzeugt!"),
          QStringLiteral("The Wine prefix belongs to the user \"%2\", not to you:") + Paragraph
              + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Wine starts only in a prefix of your own, so VirtualDub would not "
                               "start. Please set WINEPREFIX to a prefix that belongs to you. The "
                               "script is not created!")},
         OtherLanguage::NoBox,
         {}},
        {HandoffMessage::PathTooLongForWindows,
         {QStringLiteral("Hinweis!"), QStringLiteral("Note!")},
         {QStringLiteral("Dieser Pfad ist für Windows-Programme zu lang:") + Paragraph
              + QStringLiteral("%1") + Paragraph
              + QStringLiteral("Er hat %2 Zeichen; VirtualDub und AviSynth öffnen Pfade mit "
                               "höchstens %3 Zeichen. Bitte die Datei in einen Ordner mit kürzerem "
                               "Pfad verschieben oder ein kürzeres Zielverzeichnis angeben. Das "
                               "Script wird nicht erzeugt!"),
          QStringLiteral("This path is too long for Windows programs:") + Paragraph
              + QStringLiteral("%1") + Paragraph
              + QStringLiteral(
                  "It has %2 characters; VirtualDub and AviSynth open paths of at most "
                  "%3 characters. Please move the file into a folder with a shorter "
                  "path, or give a shorter target directory. The script is not "
                  "created!")},
         OtherLanguage::NoBox,
         {}},
    };
    return rows;
}

// Returns the box to show for `message`, or nothing when no box is to appear. `details` holds the
// values for "%1", "%2" and "%3" in that order. A missing one leaves its place empty, because
// value() gives an empty string past the end of the list, and surplus ones are ignored.
std::optional<MessageBoxText> handoffMessage(HandoffMessage message, const QString &languageCode,
                                             const QStringList &details)
{
    // The first row with the key decides, since each path after the match returns; a second row
    // for the same key would have no effect.
    for (const HandoffMessageRow &row : handoffMessageTable()) {
        if (row.message != message)
            continue;
        // All places are filled in one pass, so that a path holding "%2" stays as it is.
        const auto filled = [&](const QString &text) {
            // The highest place is looked for first, because a text with "%3" also holds "%1" and
            // "%2" and would otherwise be taken by a shorter branch that leaves "%3" visible. A
            // row that uses "%3" needs the lower places as well: arg() gives its first value to
            // the lowest number present, so with only "%1" and "%3" the second detail would land
            // in "%3".
            if (text.contains(QStringLiteral("%3")))
                return text.arg(details.value(0), details.value(1), details.value(2));
            // The places may stand in any order. ScriptBehindForeignLink names the user as "%2"
            // before the path as "%1", so the details "/v/a.avs" and "guest" put "guest" first in
            // the sentence and the path below it.
            if (text.contains(QStringLiteral("%2")))
                return text.arg(details.value(0), details.value(1));
            if (text.contains(QStringLiteral("%1")))
                return text.arg(details.value(0));
            // A text without places skips arg(), which would print a warning about a missing
            // place.
            return text;
        };
        // The test asks whether there is a column, not whether its number is nonzero, so column 0
        // counts as found. One index picks both text and caption, which keeps the box in one
        // language. Only the text is filled; a place written in a caption would show as it stands.
        // MessageBoxText takes the text first, the reverse of the order in the rows.
        if (const std::optional<qsizetype> column = languageColumn(languageCode))
            return MessageBoxText{filled(row.text.in(*column)), row.caption.in(*column)};
        // No column for this language. AviSynthMissing then gives a box with the caption "Error!"
        // and ScriptWritten one with "Note!", both without text; `details` is not used.
        if (row.otherLanguage == OtherLanguage::EmptyBox)
            return MessageBoxText{QString(), row.otherCaption};
        // With NoBox the user is told nothing, even where the row's texts say that the script is
        // not created. An empty result therefore does not mean that the step succeeded.
        return std::nullopt;
    }
    // No row has this key. The caller cannot tell this from NoBox, so a value added to
    // HandoffMessage needs a row in the table, or its message appears in no language.
    return std::nullopt;
}

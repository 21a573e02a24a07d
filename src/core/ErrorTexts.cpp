/*
 * Keeps the program's error texts in one constant table and looks them up by key. Each text is
 * stored as the same string for every language, and the lookup relies on that by reading the first
 * language without asking which one is set. Markers such as %1 are returned unfilled, so putting
 * in names and reasons is left to the caller.
 */
#include "core/ErrorTexts.h"

#include <algorithm>

// Built at the first call and constant afterwards. The order of the rows does not matter to the
// lookup, but a new ErrorText value needs a row here before errorText may be asked for it.
const QList<ErrorTextRow> &errorTextTable()
{
    using E = ErrorText;
    // A short name for the static function, so that the rows below stay readable.
    const auto same = &LanguageTexts::sameInEveryLanguage;
    static const QList<ErrorTextRow> rows = {
        // A file that could not be written, and why.
        {E::CannotCreateFile, same(QStringLiteral("Cannot create file \"%1\". %2"))},
        {E::ForeignOwner,
         same(QStringLiteral("It belongs to the user \"%1\", and Scriptlotse writes only files of "
                             "the user running it, so it is left as it is."))},
        {E::WriteProtected,
         same(QStringLiteral(
             "It is write-protected (it has no write permission), so it is left as it is."))},
        {E::LinkToNothing,
         same(QStringLiteral("It is a link that leads to no file, so it is left as it is."))},
        {E::SharedHardLink,
         same(QStringLiteral(
             "It has further names (hard links) and lies in a folder that other users may write "
             "to, so it may be another file of yours linked there; it is left as it is."))},
        {E::NoRoom,
         same(QStringLiteral("The disk has no room for its new contents (%1), so it is left as it "
                             "was."))},
        {E::NotAPlainFile, same(QStringLiteral("It is not a plain file."))},
        {E::NotOneToOverwrite,
         same(QStringLiteral("The file in its place is not one to overwrite."))},
        {E::IsALink, same(QStringLiteral("It is a link."))},
        {E::RefusedSettingsFile,
         same(QStringLiteral(
             "Scriptlotse cannot read what is there as its settings file (it is no plain file, it "
             "is larger than 1 MiB or it cannot be read), so it is left as it is."))},
        // The directory the program was started from, where it keeps its settings file.
        {E::NoStartDirectory,
         same(QStringLiteral(
             "The directory Scriptlotse was started from no longer exists. Scriptlotse keeps its "
             "settings file \"Skriptlotse.ini\" there; start it from an existing directory."))},
        {E::UndecodableStartDirectory,
         same(QStringLiteral(
             "The name of the directory Scriptlotse was started from, \"%1\", is not valid UTF-8 "
             "text (shown as \uFFFD). Scriptlotse keeps its settings file \"Skriptlotse.ini\" "
             "there and cannot name it; start it from a directory whose name is valid UTF-8."))},
        // A program that could not be started, and why.
        {E::CannotStart, same(QStringLiteral("Cannot start \"%1\"."))},
        {E::ProgramMissing, same(QStringLiteral("The program does not exist."))},
        {E::WorkingDirectoryMissing,
         same(QStringLiteral("Its working directory \"%1\" does not exist."))},
        {E::WineMissing,
         same(QStringLiteral(
             "It is a Windows program, and wine, which starts those, was not found."))},
        {E::ShellCannotStart, same(QStringLiteral("The shell could not start it (error %1)."))},
        // The box for a settings file that could not be read, German in every language.
        {E::UnreadableSettingsFile,
         same(QStringLiteral(
             "Die Einstellungsdatei ist fehlerhaft und konnte nicht gelesen werden:\n\r\n\r%1"))},
        {E::UnreadableSettingsFileCaption, same(QStringLiteral("Fehler!"))},
        {E::ForeignSettingsFile,
         same(QStringLiteral(
             "Sie gehört dem Benutzer \"%1\", nicht Ihnen; Scriptlotse liest sie nicht und "
             "schreibt sie nicht.\n\r\n\rIt belongs to the user \"%1\", not to you; "
             "Scriptlotse neither reads nor writes it."))},
        {E::SharedSettingsFile,
         same(QStringLiteral(
             "Sie hat weitere Namen (harte Links) und liegt in einem Ordner, in den auch andere "
             "Benutzer schreiben dürfen, kann also eine andere Datei von Ihnen sein, die dorthin "
             "verlinkt wurde; Scriptlotse liest sie nicht und schreibt sie nicht.\n\r\n\rIt has "
             "further names (hard links) and lies in a folder that other users may write to, so "
             "it may be another file of yours linked there; Scriptlotse neither reads nor writes "
             "it."))},
    };
    // The whole table by reference, for callers that go through all rows; errorText searches the
    // same one.
    return rows;
}

// The text for one key, with its markers still in place. ForeignSettingsFile has %1 twice, once in
// the German and once in the English half; a single QString::arg call fills both.
const QString &errorText(ErrorText key)
{
    const QList<ErrorTextRow> &rows = errorTextTable();
    // A linear search, which is enough for a table this short; with two rows for one key the first
    // would be used.
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [key](const ErrorTextRow &candidate) {
        return candidate.key == key;
    });
    // Two conditions in one: the key has a row, and that row reads the same in all languages. The
    // check exists only in builds with assertions, while the return below depends on both.
    Q_ASSERT(row != rows.cend() && row->texts.isSameInEveryLanguage());
    // Index 0 is the first language. Any other would give the same text, as long as the rows are
    // made with `same`; a translated row would show up here in the first language only.
    return row->texts.in(0);
}

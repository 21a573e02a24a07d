/*
 * Supplies the texts of the windows' controls from one constant table and derives the other lists
 * from it. The language commands' list takes the caption rows out of that table by window and
 * control name, swaps in a few texts of its own and appends the remaining rows unchanged; the list
 * for a single window is a filter over the same table. A new or renamed caption therefore has to
 * be entered in the refresh table and in the commands' order alike. The tables and the dialog
 * filters are built at first use and not changed afterwards, so references to them stay good until
 * the program exits.
 */
#include "core/CaptionTable.h"

#include <algorithm>
#include <utility>

// The choice of language, fallback included, is left to LanguageTexts. The result is a reference,
// so hold it no longer than the row: rows of the two static tables last until exit, but those from
// accessibleTexts go with the list that was returned.
const QString &CaptionRow::text(const QString &languageCode) const
{
    return texts.in(languageCode);
}

const QList<CaptionRow> &refreshCaptions()
{
    using W = CaptionRow;
    // Each row gives the German text first and the English one second. A row that stops after its
    // texts is a caption, by the default of `kind`; any other kind must be written out. One
    // control may have several rows, one for each kind, as openButton has a name, a description
    // and a tip. Spaces at the ends of captions are part of the text. The control names are string
    // literals, so copied rows can share the pointers.
    static const QList<CaptionRow> rows = {
        {W::MainWindow, "fileMenu", {QStringLiteral("Datei"), QStringLiteral("File")}},
        {W::MainWindow, "exitAction", {QStringLiteral("Beenden"), QStringLiteral("Exit")}},
        {W::MainWindow, "languageMenu", {QStringLiteral("Sprache"), QStringLiteral("Language")}},
        {W::MainWindow,
         "settingsAction",
         {QStringLiteral(" Einstellungen"), QStringLiteral(" Settings")}},
        {W::MainWindow, "helpMenu", {QStringLiteral("Hilfe"), QStringLiteral("Help")}},
        {W::MainWindow, "aboutAction", {QStringLiteral("Über..."), QStringLiteral("About...")}},
        {W::SettingsDialog,
         "SettingsDialog",
         {QStringLiteral("Einstellungen"), QStringLiteral(" Settings")}},
        {W::SettingsDialog,
         "virtualDubBox",
         {QStringLiteral(" Pfad zu VirtualDub "), QStringLiteral(" VirtualDub location ")}},
        {W::SettingsDialog,
         "frameRateBox",
         {QStringLiteral(" Standardeinstellung für fps "),
          QStringLiteral(" Default fps setting ")}},
        {W::SettingsDialog,
         "noRateButton",
         {QStringLiteral("Keine Angabe"), QStringLiteral("No preference")}},
        {W::SettingsDialog, "otherRateButton", {QStringLiteral("Frei"), QStringLiteral("Other")}},
        {W::SettingsDialog,
         "sameAsVideoButton",
         {QStringLiteral("Gleich wie Videodatei"), QStringLiteral("Same as video directory")}},
        {W::SettingsDialog,
         "aviSynthBox",
         {QStringLiteral(" Prüfen auf AviSynth "), QStringLiteral(" Check for AviSynth ")}},
        {W::SettingsDialog,
         "scriptDirectoryBox",
         {QStringLiteral(" Zielverzeichnis AVS-Script "),
          QStringLiteral(" Target directory AVS-Script ")}},
        {W::SettingsDialog,
         "autoStartCheck",
         {QStringLiteral("Script sofort Erstellen/Übergeben"),
          QStringLiteral("Script create/forward instantly")}},
        {W::SettingsDialog,
         "onlyCreateScriptCheck",
         {QStringLiteral("Nur AVS-Script erzeugen, keine Weitergabe an VirtualDub"),
          QStringLiteral("Only create script, do not forward to VirtualDub")}},
        {W::SettingsDialog,
         "keepScriptCheck",
         {QStringLiteral("AVS-Script nach Beenden von Scriptlotse nicht löschen"),
          QStringLiteral("Do not delete AVS-script after closing Scriptlotse")}},
        {W::SettingsDialog, "applyButton", {QStringLiteral("Übernehmen"), QStringLiteral("Apply")}},
        {W::SettingsDialog, "aviSynthYesButton", {QStringLiteral("Ja"), QStringLiteral("Yes")}},
        {W::SettingsDialog, "aviSynthNoButton", {QStringLiteral("Nein"), QStringLiteral("No")}},
        {W::MainWindow,
         "noRateButton",
         {QStringLiteral("Ohne fps Parameter"), QStringLiteral("Without fps preference")}},
        {W::MainWindow, "otherRateButton", {QStringLiteral("Frei"), QStringLiteral("Other")}},
        {W::MainWindow,
         "videoFileBox",
         {QStringLiteral(" Video-Datei "), QStringLiteral(" Video File ")}},
        {W::SettingsDialog,
         "cancelButton",
         {QStringLiteral("Abbrechen"), QStringLiteral("Cancel")}},

        // What a screen reader reads besides the captions. A control without a name row is
        // named by its caption or text; a radio button's description gives its group, where no
        // group box does.
        // The path boxes lie in a group box that names them; their own names do not repeat it.
        {W::MainWindow,
         "videoPathEdit",
         {QStringLiteral("Pfad"), QStringLiteral("Path")},
         W::AccessibleName},
        {W::MainWindow,
         "videoPathEdit",
         {QStringLiteral("Pfad des Videos eingeben oder das Video mit Strg+O wählen. "
                         "Strg+Eingabe erstellt das Script und startet VirtualDub."),
          QStringLiteral("Type the video's path, or choose the video with Ctrl+O. Ctrl+Enter "
                         "creates the script and starts VirtualDub.")},
         W::AccessibleDescription},
        {W::MainWindow,
         "openButton",
         {QStringLiteral("Video-Datei öffnen"), QStringLiteral("Open video file")},
         W::AccessibleName},
        {W::MainWindow,
         "openButton",
         {QStringLiteral("Wählt das Video, für das ein Script geschrieben wird. Tastenkürzel: "
                         "Strg+O"),
          QStringLiteral("Chooses the video to write a script for. Shortcut: Ctrl+O")},
         W::AccessibleDescription},
        {W::MainWindow,
         "handOffButton",
         {QStringLiteral("Script erstellen und VirtualDub starten"),
          QStringLiteral("Create script and start VirtualDub")},
         W::AccessibleName},
        {W::MainWindow,
         "handOffButton",
         {QStringLiteral("Schreibt das AviSynth-Script für das Video und übergibt es an "
                         "VirtualDub. Tastenkürzel: Strg+Eingabe"),
          QStringLiteral("Writes the AviSynth script for the video and hands it to VirtualDub. "
                         "Shortcut: Ctrl+Enter")},
         W::AccessibleDescription},
        // The mouse's tips, German in both languages as the window was designed.
        {W::MainWindow, "openButton",
         LanguageTexts::sameInEveryLanguage(QStringLiteral("Videodatei öffnen")), W::ToolTip},
        {W::MainWindow, "handOffButton",
         LanguageTexts::sameInEveryLanguage(QStringLiteral("Datei an VirtualDub übergeben")),
         W::ToolTip},
        {W::MainWindow,
         "noRateButton",
         {QStringLiteral("Bildrate des Scripts"), QStringLiteral("Frame rate of the script")},
         W::AccessibleDescription},
        {W::MainWindow,
         "palButton",
         {QStringLiteral("Bildrate des Scripts"), QStringLiteral("Frame rate of the script")},
         W::AccessibleDescription},
        {W::MainWindow,
         "ntscButton",
         {QStringLiteral("Bildrate des Scripts"), QStringLiteral("Frame rate of the script")},
         W::AccessibleDescription},
        {W::MainWindow,
         "otherRateButton",
         {QStringLiteral("Bildrate des Scripts"), QStringLiteral("Frame rate of the script")},
         W::AccessibleDescription},
        {W::MainWindow,
         "otherRateEdit",
         {QStringLiteral("Freie Bildrate"), QStringLiteral("Other frame rate")},
         W::AccessibleName},
        {W::MainWindow,
         "otherRateEdit",
         {QStringLiteral("Bilder pro Sekunde für Frei"),
          QStringLiteral("Frames per second for Other")},
         W::AccessibleDescription},
        {W::SettingsDialog,
         "virtualDubPathEdit",
         {QStringLiteral("Pfad"), QStringLiteral("Path")},
         W::AccessibleName},
        // The browse button takes no focus, so the path box, where the focus is, tells its key.
        {W::SettingsDialog,
         "virtualDubPathEdit",
         {QStringLiteral("Pfad zu VirtualDub eingeben oder das Programm mit Strg+O wählen."),
          QStringLiteral("Type VirtualDub's path, or choose the program with Ctrl+O.")},
         W::AccessibleDescription},
        {W::SettingsDialog,
         "browseButton",
         {QStringLiteral("VirtualDub suchen"), QStringLiteral("Browse for VirtualDub")},
         W::AccessibleName},
        {W::SettingsDialog,
         "browseButton",
         {QStringLiteral("Wählt das VirtualDub-Programm in einem Dateidialog. Tastenkürzel: "
                         "Strg+O"),
          QStringLiteral("Chooses the VirtualDub program in a file dialog. Shortcut: Ctrl+O")},
         W::AccessibleDescription},
        {W::SettingsDialog,
         "otherRateEdit",
         {QStringLiteral("Freie Bildrate"), QStringLiteral("Other frame rate")},
         W::AccessibleName},
        {W::SettingsDialog,
         "otherRateEdit",
         {QStringLiteral("Bilder pro Sekunde für Frei"),
          QStringLiteral("Frames per second for Other")},
         W::AccessibleDescription},
        {W::SettingsDialog,
         "instantHandoffBox",
         {QStringLiteral("Sofortige Übergabe"), QStringLiteral("Instant hand-off")},
         W::AccessibleName},
        {W::SettingsDialog,
         "scriptOptionsBox",
         {QStringLiteral("Script-Optionen"), QStringLiteral("Script options")},
         W::AccessibleName},
        // The title shows "Über..." in both languages; the name holds the word it shows.
        {W::AboutWindow,
         "AboutWindow",
         {QStringLiteral("Über Scriptlotse"), QStringLiteral("About Scriptlotse (Über...)")},
         W::AccessibleName},
        {W::AboutWindow,
         "programBox",
         {QStringLiteral("Programm"), QStringLiteral("Program")},
         W::AccessibleName},
        {W::AboutWindow,
         "authorLink",
         {QStringLiteral("Schreibt dem Autor eine E-Mail. Tastenkürzel: Strg+M"),
          QStringLiteral("Writes an e-mail to the author. Shortcut: Ctrl+M")},
         W::AccessibleDescription},
        {W::AboutWindow,
         "webLink",
         {QStringLiteral("Öffnet die Webseite mit den Programmen des Autors. Tastenkürzel: Strg+L"),
          QStringLiteral("Opens the web page with the author's tools. Shortcut: Ctrl+L")},
         W::AccessibleDescription},
        {W::AboutWindow,
         "donationBox",
         {QStringLiteral("Spende"), QStringLiteral("Donation")},
         W::AccessibleName},
        {W::AboutWindow,
         "donationPicture",
         {QStringLiteral("Spendenbild mit Logos von Zahlungskarten und Banken"),
          QStringLiteral("Donation picture with payment card and bank logos")},
         W::AccessibleName},
        {W::AboutWindow,
         "oneEuroButton",
         {QStringLiteral("Spendenbetrag"), QStringLiteral("Donation amount")},
         W::AccessibleDescription},
        {W::AboutWindow,
         "twoEuroButton",
         {QStringLiteral("Spendenbetrag"), QStringLiteral("Donation amount")},
         W::AccessibleDescription},
        {W::AboutWindow,
         "fiveEuroButton",
         {QStringLiteral("Spendenbetrag"), QStringLiteral("Donation amount")},
         W::AccessibleDescription},
    };
    return rows;
}

namespace {

using ControlKey = std::pair<CaptionRow::Window, const char *>;

// Whether the row is the caption of the control in the key. The window has to match as well as the
// name, because both the main window and the settings dialog have a noRateButton and an
// otherRateButton with captions of their own. The kind has to match because a control's
// description or tip carries the same window and name as its caption.
bool names(const CaptionRow &row, const ControlKey &key)
{
    // Compares the characters of the names: equal literals in two tables need not share an
    // address, so comparing the pointers could miss a match.
    return row.kind == CaptionRow::Caption && row.window == key.first
           && qstrcmp(row.control, key.second) == 0;
}

// The refresh table's caption row for a control, found by a linear search. The reference leads
// into the static table, so it stays valid, and a caller that wants to change the row must copy it
// first.
const CaptionRow &refreshRow(const ControlKey &key)
{
    const QList<CaptionRow> &rows = refreshCaptions();
    // The first match wins. With two caption rows for one control, the refresh table would hold
    // both, but the commands' list would only ever get the earlier one.
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const CaptionRow &candidate) {
        return names(candidate, key);
    });
    // The key must have a caption row; accessible texts and tips do not count. A misspelt name in
    // the commands' order stops a debug build here. Q_ASSERT is compiled out when QT_NO_DEBUG is
    // defined, and the next line relies on the row having been found.
    Q_ASSERT(row != rows.cend());
    return *row;
}

} // namespace

// Derived from the refresh table instead of written out in full, so a text corrected there reaches
// this list too, unless the control has a row in `ownTexts`.
const QList<CaptionRow> &languageCommandCaptions()
{
    using W = CaptionRow;
    // The lambda is called on the spot and its result kept, so the searches below run once, at the
    // first call. It calls refreshCaptions, which must therefore never call back into this
    // function while its own table is being built.
    static const QList<CaptionRow> rows = [] {
        // The commands set the same controls as the refresh, in their own order.
        const ControlKey order[] = {
            {W::MainWindow, "fileMenu"},
            {W::MainWindow, "exitAction"},
            {W::MainWindow, "languageMenu"},
            {W::MainWindow, "settingsAction"},
            {W::MainWindow, "helpMenu"},
            {W::MainWindow, "aboutAction"},
            {W::SettingsDialog, "SettingsDialog"},
            {W::SettingsDialog, "virtualDubBox"},
            {W::SettingsDialog, "frameRateBox"},
            {W::SettingsDialog, "scriptDirectoryBox"},
            {W::SettingsDialog, "noRateButton"},
            {W::SettingsDialog, "otherRateButton"},
            {W::SettingsDialog, "sameAsVideoButton"},
            {W::SettingsDialog, "aviSynthBox"},
            {W::SettingsDialog, "autoStartCheck"},
            {W::SettingsDialog, "onlyCreateScriptCheck"},
            {W::SettingsDialog, "keepScriptCheck"},
            {W::SettingsDialog, "applyButton"},
            {W::SettingsDialog, "aviSynthYesButton"},
            {W::SettingsDialog, "aviSynthNoButton"},
            {W::MainWindow, "noRateButton"},
            {W::MainWindow, "otherRateButton"},
            {W::MainWindow, "videoFileBox"},
            {W::SettingsDialog, "cancelButton"},
        };
        // Where the commands' own texts differ from the refresh's.
        const CaptionRow ownTexts[] = {
            {W::MainWindow, "exitAction", {QStringLiteral("Beenden"), QStringLiteral("Close")}},
            {W::SettingsDialog,
             "SettingsDialog",
             {QStringLiteral(" Einstellungen"), QStringLiteral("Settings")}},
            {W::SettingsDialog,
             "virtualDubBox",
             {QStringLiteral(" Pfad zu VirtualDub "), QStringLiteral(" VirtualDub location")}},
        };

        // Captions come first, in the order of `order`, and all other rows after them, in the
        // refresh table's order.
        QList<CaptionRow> commandRows;
        // The position in `order` decides the position in the list. For example,
        // scriptDirectoryBox comes right after frameRateBox here, while the refresh table has it
        // only after aviSynthBox. A caption missing from `order` is left out of this list without
        // any notice, since the second loop skips captions.
        for (const ControlKey &key : order) {
            // A copy, because its texts may be replaced below while the refresh table must keep
            // its own.
            CaptionRow row = refreshRow(key);
            // Replaces the texts of all languages at once, so an own row must repeat the languages
            // that do not differ. For exitAction the refresh row has "Beenden" and "Exit", the own
            // row "Beenden" and "Close", and the copy ends up with the latter pair. For fileMenu
            // no own row matches and the refresh's texts stay. The own rows leave `kind` at its
            // default, Caption, without which `names` would not match them.
            for (const CaptionRow &own : ownTexts) {
                if (names(own, key))
                    row.texts = own.texts;
            }
            commandRows << row;
        }
        // Nobody sees the accessible texts; the commands set the refresh's.
        for (const CaptionRow &row : refreshCaptions()) {
            // Takes the tips along with the accessible names and descriptions, as everything that
            // is not a caption passes. Captions are left out because the loop above has already
            // added them.
            if (row.kind != CaptionRow::Caption)
                commandRows << row;
        }
        // Returned by value into the static, which from then on is the only copy.
        return commandRows;
    }();
    return rows;
}

// Builds a new list at each call, in the refresh table's order. For AboutWindow it has nine rows,
// from the window's own name to the description of fiveEuroButton; that window has no caption rows
// in the table, so nothing of it is filtered out by kind.
QList<CaptionRow> accessibleTexts(CaptionRow::Window window)
{
    QList<CaptionRow> rows;
    for (const CaptionRow &row : refreshCaptions()) {
        // Both conditions are needed: names such as otherRateEdit occur in two windows with rows
        // of the same kind, and only the window tells them apart.
        if (row.window == window && row.kind != CaptionRow::Caption)
            rows << row;
    }
    return rows;
}

// The bars separate names from patterns in turn, so a filter needs an even number of parts; the
// semicolons separate patterns within one part. The video filter has four parts: "Common video
// formats" with its list of endings, then "All" with "*.*".
const LanguageTexts &fileDialogFilter(FileDialogFilter dialog)
{
    // The video filter is English in both languages, the program filter's second entry German.
    static const LanguageTexts video = LanguageTexts::sameInEveryLanguage(
        QStringLiteral("Common video formats|*.asf; *.avi; *.mpg; *.mpeg; *.mpv; *.mp4; *.dvx; "
                       "*.wmv|All|*.*"));
    // Also four parts: "VirtualDub" with the one file name virtualdub.exe, then "Andere" with
    // every *.exe, for a program file of another name.
    static const LanguageTexts virtualDub = LanguageTexts::sameInEveryLanguage(
        QStringLiteral("VirtualDub|virtualdub.exe|Andere|*.exe"));
    // Every value other than Video gets the program filter, so a further kind of dialog needs a
    // case of its own here. Both texts are static, which makes returning a reference possible.
    return dialog == FileDialogFilter::Video ? video : virtualDub;
}

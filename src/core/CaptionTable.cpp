#include "core/CaptionTable.h"

#include "core/SettingsList.h"

#include <algorithm>
#include <utility>

const QString &CaptionRow::text(const QString &languageCode) const
{
    return languageCode == SettingsToken::German ? german : english;
}

const QList<CaptionRow> &refreshCaptions()
{
    using W = CaptionRow;
    static const QList<CaptionRow> rows = {
        {W::MainWindow, "fileMenu", QStringLiteral("File"), QStringLiteral("Datei")},
        {W::MainWindow, "exitAction", QStringLiteral("Exit"), QStringLiteral("Beenden")},
        {W::MainWindow, "languageMenu", QStringLiteral("Language"), QStringLiteral("Sprache")},
        {W::MainWindow, "settingsAction", QStringLiteral(" Settings"),
         QStringLiteral(" Einstellungen")},
        {W::MainWindow, "helpMenu", QStringLiteral("Help"), QStringLiteral("Hilfe")},
        {W::MainWindow, "aboutAction", QStringLiteral("About..."), QStringLiteral("Über...")},
        {W::SettingsDialog, "SettingsDialog", QStringLiteral(" Settings"),
         QStringLiteral("Einstellungen")},
        {W::SettingsDialog, "virtualDubBox", QStringLiteral(" VirtualDub location "),
         QStringLiteral(" Pfad zu VirtualDub ")},
        {W::SettingsDialog, "frameRateBox", QStringLiteral(" Default fps setting "),
         QStringLiteral(" Standardeinstellung für fps ")},
        {W::SettingsDialog, "noRateButton", QStringLiteral("No preference"),
         QStringLiteral("Keine Angabe")},
        {W::SettingsDialog, "otherRateButton", QStringLiteral("Other"), QStringLiteral("Frei")},
        {W::SettingsDialog, "sameAsVideoButton", QStringLiteral("Same as video directory"),
         QStringLiteral("Gleich wie Videodatei")},
        {W::SettingsDialog, "aviSynthBox", QStringLiteral(" Check for AviSynth "),
         QStringLiteral(" Prüfen auf AviSynth ")},
        {W::SettingsDialog, "scriptDirectoryBox", QStringLiteral(" Target directory AVS-Script "),
         QStringLiteral(" Zielverzeichnis AVS-Script ")},
        {W::SettingsDialog, "autoStartCheck", QStringLiteral("Script create/forward instantly"),
         QStringLiteral("Script sofort Erstellen/Übergeben")},
        {W::SettingsDialog, "onlyCreateScriptCheck",
         QStringLiteral("Only create script, do not forward to VirtualDub"),
         QStringLiteral("Nur AVS-Script erzeugen, keine Weitergabe an VirtualDub")},
        {W::SettingsDialog, "keepScriptCheck",
         QStringLiteral("Do not delete AVS-script after closing Scriptlotse"),
         QStringLiteral("AVS-Script nach Beenden von Scriptlotse nicht löschen")},
        {W::SettingsDialog, "applyButton", QStringLiteral("Apply"), QStringLiteral("Übernehmen")},
        {W::SettingsDialog, "aviSynthYesButton", QStringLiteral("Yes"), QStringLiteral("Ja")},
        {W::SettingsDialog, "aviSynthNoButton", QStringLiteral("No"), QStringLiteral("Nein")},
        {W::MainWindow, "noRateButton", QStringLiteral("Without fps preference"),
         QStringLiteral("Ohne fps Parameter")},
        {W::MainWindow, "otherRateButton", QStringLiteral("Other"), QStringLiteral("Frei")},
        {W::MainWindow, "videoFileBox", QStringLiteral(" Video File "),
         QStringLiteral(" Video-Datei ")},
        {W::SettingsDialog, "cancelButton", QStringLiteral("Cancel"), QStringLiteral("Abbrechen")},

        // What a screen reader reads besides the captions. A control without a name row is
        // named by its caption or text; a radio button's description gives its group, where no
        // group box does.
        // The path boxes lie in a group box that names them; their own names do not repeat it.
        {W::MainWindow, "videoPathEdit", QStringLiteral("Path"), QStringLiteral("Pfad"),
         W::AccessibleName},
        {W::MainWindow, "videoPathEdit",
         QStringLiteral("Type the video's path, or choose the video with Ctrl+O. Ctrl+Enter "
                        "creates the script and starts VirtualDub."),
         QStringLiteral("Pfad des Videos eingeben oder das Video mit Strg+O wählen. "
                        "Strg+Eingabe erstellt das Script und startet VirtualDub."),
         W::AccessibleDescription},
        {W::MainWindow, "openButton", QStringLiteral("Open video file"),
         QStringLiteral("Video-Datei öffnen"), W::AccessibleName},
        {W::MainWindow, "openButton",
         QStringLiteral("Chooses the video to write a script for. Shortcut: Ctrl+O"),
         QStringLiteral("Wählt das Video, für das ein Script geschrieben wird. Tastenkürzel: "
                        "Strg+O"),
         W::AccessibleDescription},
        {W::MainWindow, "handOffButton", QStringLiteral("Create script and start VirtualDub"),
         QStringLiteral("Script erstellen und VirtualDub starten"), W::AccessibleName},
        {W::MainWindow, "handOffButton",
         QStringLiteral("Writes the AviSynth script for the video and hands it to VirtualDub. "
                        "Shortcut: Ctrl+Enter"),
         QStringLiteral("Schreibt das AviSynth-Script für das Video und übergibt es an "
                        "VirtualDub. Tastenkürzel: Strg+Eingabe"),
         W::AccessibleDescription},
        {W::MainWindow, "noRateButton", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "palButton", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "ntscButton", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "otherRateButton", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "otherRateEdit", QStringLiteral("Other frame rate"),
         QStringLiteral("Freie Bildrate"), W::AccessibleName},
        {W::MainWindow, "otherRateEdit", QStringLiteral("Frames per second for Other"),
         QStringLiteral("Bilder pro Sekunde für Frei"), W::AccessibleDescription},
        {W::SettingsDialog, "virtualDubPathEdit", QStringLiteral("Path"), QStringLiteral("Pfad"),
         W::AccessibleName},
        // The browse button takes no focus, so the path box, where the focus is, tells its key.
        {W::SettingsDialog, "virtualDubPathEdit",
         QStringLiteral("Type VirtualDub's path, or choose the program with Ctrl+O."),
         QStringLiteral("Pfad zu VirtualDub eingeben oder das Programm mit Strg+O wählen."),
         W::AccessibleDescription},
        {W::SettingsDialog, "browseButton", QStringLiteral("Browse for VirtualDub"),
         QStringLiteral("VirtualDub suchen"), W::AccessibleName},
        {W::SettingsDialog, "browseButton",
         QStringLiteral("Chooses the VirtualDub program in a file dialog. Shortcut: Ctrl+O"),
         QStringLiteral("Wählt das VirtualDub-Programm in einem Dateidialog. Tastenkürzel: "
                        "Strg+O"),
         W::AccessibleDescription},
        {W::SettingsDialog, "otherRateEdit", QStringLiteral("Other frame rate"),
         QStringLiteral("Freie Bildrate"), W::AccessibleName},
        {W::SettingsDialog, "otherRateEdit", QStringLiteral("Frames per second for Other"),
         QStringLiteral("Bilder pro Sekunde für Frei"), W::AccessibleDescription},
        {W::SettingsDialog, "instantHandoffBox", QStringLiteral("Instant hand-off"),
         QStringLiteral("Sofortige Übergabe"), W::AccessibleName},
        {W::SettingsDialog, "scriptOptionsBox", QStringLiteral("Script options"),
         QStringLiteral("Script-Optionen"), W::AccessibleName},
        // The title shows "Über..." in both languages; the name holds the word it shows.
        {W::AboutWindow, "AboutWindow", QStringLiteral("About Scriptlotse (Über...)"),
         QStringLiteral("Über Scriptlotse"), W::AccessibleName},
        {W::AboutWindow, "programBox", QStringLiteral("Program"), QStringLiteral("Programm"),
         W::AccessibleName},
        {W::AboutWindow, "authorLink",
         QStringLiteral("Writes an e-mail to the author. Shortcut: Ctrl+M"),
         QStringLiteral("Schreibt dem Autor eine E-Mail. Tastenkürzel: Strg+M"),
         W::AccessibleDescription},
        {W::AboutWindow, "webLink",
         QStringLiteral("Opens the web page with the author's tools. Shortcut: Ctrl+L"),
         QStringLiteral("Öffnet die Webseite mit den Programmen des Autors. Tastenkürzel: Strg+L"),
         W::AccessibleDescription},
        {W::AboutWindow, "donationBox", QStringLiteral("Donation"), QStringLiteral("Spende"),
         W::AccessibleName},
        {W::AboutWindow, "donationPicture",
         QStringLiteral("Donation picture with payment card and bank logos"),
         QStringLiteral("Spendenbild mit Logos von Zahlungskarten und Banken"), W::AccessibleName},
        {W::AboutWindow, "oneEuroButton", QStringLiteral("Donation amount"),
         QStringLiteral("Spendenbetrag"), W::AccessibleDescription},
        {W::AboutWindow, "twoEuroButton", QStringLiteral("Donation amount"),
         QStringLiteral("Spendenbetrag"), W::AccessibleDescription},
        {W::AboutWindow, "fiveEuroButton", QStringLiteral("Donation amount"),
         QStringLiteral("Spendenbetrag"), W::AccessibleDescription},
    };
    return rows;
}

namespace {

using ControlKey = std::pair<CaptionRow::Window, const char *>;

bool names(const CaptionRow &row, const ControlKey &key)
{
    return row.kind == CaptionRow::Caption && row.window == key.first
           && qstrcmp(row.control, key.second) == 0;
}

const CaptionRow &refreshRow(const ControlKey &key)
{
    const QList<CaptionRow> &rows = refreshCaptions();
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const CaptionRow &candidate) {
        return names(candidate, key);
    });
    Q_ASSERT(row != rows.cend());
    return *row;
}

} // namespace

const QList<CaptionRow> &languageCommandCaptions()
{
    using W = CaptionRow;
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
        // Where the commands' own texts differ from the refresh's; an empty text keeps the
        // refresh's.
        const CaptionRow ownTexts[] = {
            {W::MainWindow, "exitAction", QStringLiteral("Close"), {}},
            {W::SettingsDialog, "SettingsDialog", QStringLiteral("Settings"),
             QStringLiteral(" Einstellungen")},
            {W::SettingsDialog, "virtualDubBox", QStringLiteral(" VirtualDub location"), {}},
        };

        QList<CaptionRow> commandRows;
        for (const ControlKey &key : order) {
            CaptionRow row = refreshRow(key);
            for (const CaptionRow &own : ownTexts) {
                if (!names(own, key))
                    continue;
                if (!own.english.isEmpty())
                    row.english = own.english;
                if (!own.german.isEmpty())
                    row.german = own.german;
            }
            commandRows << row;
        }
        // Nobody sees the accessible texts; the commands set the refresh's.
        for (const CaptionRow &row : refreshCaptions()) {
            if (row.kind != CaptionRow::Caption)
                commandRows << row;
        }
        return commandRows;
    }();
    return rows;
}

QList<CaptionRow> accessibleTexts(CaptionRow::Window window)
{
    QList<CaptionRow> rows;
    for (const CaptionRow &row : refreshCaptions()) {
        if (row.window == window && row.kind != CaptionRow::Caption)
            rows << row;
    }
    return rows;
}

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
        {W::MainWindow, "Einstellungen1", QStringLiteral("File"), QStringLiteral("Datei")},
        {W::MainWindow, "Beenden1", QStringLiteral("Exit"), QStringLiteral("Beenden")},
        {W::MainWindow, "Language1", QStringLiteral("Language"), QStringLiteral("Sprache")},
        {W::MainWindow, "Einstellungen2", QStringLiteral(" Settings"),
         QStringLiteral(" Einstellungen")},
        {W::MainWindow, "Hilfe1", QStringLiteral("Help"), QStringLiteral("Hilfe")},
        {W::MainWindow, "ber1", QStringLiteral("About..."), QStringLiteral("Über...")},
        {W::SettingsDialog, "Form2", QStringLiteral(" Settings"), QStringLiteral("Einstellungen")},
        {W::SettingsDialog, "GroupBox1", QStringLiteral(" VirtualDub location "),
         QStringLiteral(" Pfad zu VirtualDub ")},
        {W::SettingsDialog, "GroupBox3", QStringLiteral(" Default fps setting "),
         QStringLiteral(" Standardeinstellung für fps ")},
        {W::SettingsDialog, "RadioButton3", QStringLiteral("No preference"),
         QStringLiteral("Keine Angabe")},
        {W::SettingsDialog, "RadioButton6", QStringLiteral("Other"), QStringLiteral("Frei")},
        {W::SettingsDialog, "RadioButton9", QStringLiteral("Same as video directory"),
         QStringLiteral("Gleich wie Videodatei")},
        {W::SettingsDialog, "GroupBox2", QStringLiteral(" Check for AviSynth "),
         QStringLiteral(" Prüfen auf AviSynth ")},
        {W::SettingsDialog, "GroupBox6", QStringLiteral(" Target directory AVS-Script "),
         QStringLiteral(" Zielverzeichnis AVS-Script ")},
        {W::SettingsDialog, "CheckBox1", QStringLiteral("Script create/forward instantly"),
         QStringLiteral("Script sofort Erstellen/Übergeben")},
        {W::SettingsDialog, "CheckBox2",
         QStringLiteral("Only create script, do not forward to VirtualDub"),
         QStringLiteral("Nur AVS-Script erzeugen, keine Weitergabe an VirtualDub")},
        {W::SettingsDialog, "CheckBox3",
         QStringLiteral("Do not delete AVS-script after closing Scriptlotse"),
         QStringLiteral("AVS-Script nach Beenden von Scriptlotse nicht löschen")},
        {W::SettingsDialog, "Button1", QStringLiteral("Apply"), QStringLiteral("Übernehmen")},
        {W::SettingsDialog, "RadioButton1", QStringLiteral("Yes"), QStringLiteral("Ja")},
        {W::SettingsDialog, "RadioButton2", QStringLiteral("No"), QStringLiteral("Nein")},
        {W::MainWindow, "RadioButton1", QStringLiteral("Without fps preference"),
         QStringLiteral("Ohne fps Parameter")},
        {W::MainWindow, "RadioButton4", QStringLiteral("Other"), QStringLiteral("Frei")},
        {W::MainWindow, "GroupBox1", QStringLiteral(" Video File "),
         QStringLiteral(" Video-Datei ")},
        {W::SettingsDialog, "Button2", QStringLiteral("Cancel"), QStringLiteral("Abbrechen")},

        // What a screen reader reads besides the captions. A control without a name row is
        // named by its caption or text; a radio button's description gives its group, where no
        // group box does.
        {W::MainWindow, "Edit1", QStringLiteral("Video file"), QStringLiteral("Video-Datei"),
         W::AccessibleName},
        {W::MainWindow, "SpeedButton1", QStringLiteral("Open video file"),
         QStringLiteral("Video-Datei öffnen"), W::AccessibleName},
        {W::MainWindow, "SpeedButton1",
         QStringLiteral("Chooses the video to write a script for. Shortcut: Ctrl+O"),
         QStringLiteral("Wählt das Video, für das ein Script geschrieben wird. Tastenkürzel: "
                        "Strg+O"),
         W::AccessibleDescription},
        {W::MainWindow, "SpeedButton2", QStringLiteral("Create script and start VirtualDub"),
         QStringLiteral("Script erstellen und VirtualDub starten"), W::AccessibleName},
        {W::MainWindow, "SpeedButton2",
         QStringLiteral("Writes the AviSynth script for the video and hands it to VirtualDub. "
                        "Shortcut: Ctrl+Enter"),
         QStringLiteral("Schreibt das AviSynth-Script für das Video und übergibt es an "
                        "VirtualDub. Tastenkürzel: Strg+Eingabe"),
         W::AccessibleDescription},
        {W::MainWindow, "RadioButton1", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "RadioButton2", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "RadioButton3", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "RadioButton4", QStringLiteral("Frame rate of the script"),
         QStringLiteral("Bildrate des Scripts"), W::AccessibleDescription},
        {W::MainWindow, "Edit2", QStringLiteral("Other frame rate"),
         QStringLiteral("Freie Bildrate"), W::AccessibleName},
        {W::MainWindow, "Edit2", QStringLiteral("Frames per second for Other"),
         QStringLiteral("Bilder pro Sekunde für Frei"), W::AccessibleDescription},
        {W::MainWindow, "Edit3", QStringLiteral("Settings file"),
         QStringLiteral("Einstellungsdatei"), W::AccessibleName},
        {W::SettingsDialog, "Edit1", QStringLiteral("VirtualDub location"),
         QStringLiteral("Pfad zu VirtualDub"), W::AccessibleName},
        {W::SettingsDialog, "SpeedButton1", QStringLiteral("Browse for VirtualDub"),
         QStringLiteral("VirtualDub suchen"), W::AccessibleName},
        {W::SettingsDialog, "SpeedButton1",
         QStringLiteral("Chooses the VirtualDub program in a file dialog. Shortcut: Ctrl+O"),
         QStringLiteral("Wählt das VirtualDub-Programm in einem Dateidialog. Tastenkürzel: "
                        "Strg+O"),
         W::AccessibleDescription},
        {W::SettingsDialog, "Edit2", QStringLiteral("Other frame rate"),
         QStringLiteral("Freie Bildrate"), W::AccessibleName},
        {W::SettingsDialog, "Edit2", QStringLiteral("Frames per second for Other"),
         QStringLiteral("Bilder pro Sekunde für Frei"), W::AccessibleDescription},
        {W::SettingsDialog, "GroupBox4", QStringLiteral("Instant hand-off"),
         QStringLiteral("Sofortige Übergabe"), W::AccessibleName},
        {W::SettingsDialog, "GroupBox5", QStringLiteral("Script options"),
         QStringLiteral("Script-Optionen"), W::AccessibleName},
        {W::AboutWindow, "Form3", QStringLiteral("About Scriptlotse"),
         QStringLiteral("Über Scriptlotse"), W::AccessibleName},
        {W::AboutWindow, "GroupBox1", QStringLiteral("Program"), QStringLiteral("Programm"),
         W::AccessibleName},
        {W::AboutWindow, "Label9",
         QStringLiteral("Writes an e-mail to the author. Shortcut: Ctrl+M"),
         QStringLiteral("Schreibt dem Autor eine E-Mail. Tastenkürzel: Strg+M"),
         W::AccessibleDescription},
        {W::AboutWindow, "Label1",
         QStringLiteral("Opens the web page with the author's tools. Shortcut: Ctrl+L"),
         QStringLiteral("Öffnet die Webseite mit den Programmen des Autors. Tastenkürzel: Strg+L"),
         W::AccessibleDescription},
        {W::AboutWindow, "SpendeBox", QStringLiteral("Donation"), QStringLiteral("Spende"),
         W::AccessibleName},
        {W::AboutWindow, "Image1",
         QStringLiteral("Donation picture with payment card and bank logos"),
         QStringLiteral("Spendenbild mit Logos von Zahlungskarten und Banken"), W::AccessibleName},
        {W::AboutWindow, "RadioButton1", QStringLiteral("Donation amount"),
         QStringLiteral("Spendenbetrag"), W::AccessibleDescription},
        {W::AboutWindow, "RadioButton2", QStringLiteral("Donation amount"),
         QStringLiteral("Spendenbetrag"), W::AccessibleDescription},
        {W::AboutWindow, "RadioButton3", QStringLiteral("Donation amount"),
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
            {W::MainWindow, "Einstellungen1"},   {W::MainWindow, "Beenden1"},
            {W::MainWindow, "Language1"},        {W::MainWindow, "Einstellungen2"},
            {W::MainWindow, "Hilfe1"},           {W::MainWindow, "ber1"},
            {W::SettingsDialog, "Form2"},        {W::SettingsDialog, "GroupBox1"},
            {W::SettingsDialog, "GroupBox3"},    {W::SettingsDialog, "GroupBox6"},
            {W::SettingsDialog, "RadioButton3"}, {W::SettingsDialog, "RadioButton6"},
            {W::SettingsDialog, "RadioButton9"}, {W::SettingsDialog, "GroupBox2"},
            {W::SettingsDialog, "CheckBox1"},    {W::SettingsDialog, "CheckBox2"},
            {W::SettingsDialog, "CheckBox3"},    {W::SettingsDialog, "Button1"},
            {W::SettingsDialog, "RadioButton1"}, {W::SettingsDialog, "RadioButton2"},
            {W::MainWindow, "RadioButton1"},     {W::MainWindow, "RadioButton4"},
            {W::MainWindow, "GroupBox1"},        {W::SettingsDialog, "Button2"},
        };
        // Where the commands' own texts differ from the refresh's; an empty text keeps the
        // refresh's.
        const CaptionRow ownTexts[] = {
            {W::MainWindow, "Beenden1", QStringLiteral("Close"), {}},
            {W::SettingsDialog, "Form2", QStringLiteral("Settings"),
             QStringLiteral(" Einstellungen")},
            {W::SettingsDialog, "GroupBox1", QStringLiteral(" VirtualDub location"), {}},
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

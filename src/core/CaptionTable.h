#pragma once

#include <QList>
#include <QString>

// The captions that a language sets on the main window and the settings dialog, row by row in
// the order they are applied. A row names its control by object name; the window's own name
// ("Form2") stands for the window title.
struct CaptionRow
{
    enum Window { MainWindow, SettingsDialog };
    Window window;
    const char *control;
    QString english;
    QString german;

    const QString &text(const QString &languageCode) const;
};

// The table that the settings refresh applies.
const QList<CaptionRow> &refreshCaptions();

// The settings refresh puts the language code back into the settings list after this many rows
// (after the menu, before the settings dialog).
constexpr qsizetype RefreshCaptionsBeforeLanguageLine = 6;

// The table that the language commands apply themselves before they save the new language: the
// refresh's texts in the commands' own order, except the exit item and the settings dialog's
// title and path box in English, and its title in German. The refresh that follows a successful
// save puts the refresh's texts over them.
const QList<CaptionRow> &languageCommandCaptions();

// The language commands put the new code into the settings list after this many rows (after the
// menu, before the settings dialog).
constexpr qsizetype LanguageCommandCaptionsBeforeLanguageLine = 6;

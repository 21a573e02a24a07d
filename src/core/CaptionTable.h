#pragma once

#include "core/Languages.h"

#include <QList>
#include <QString>

// The texts that a language sets on the three windows, row by row:
// the captions of the main window and the settings dialog, then what a screen reader reads for
// the controls of all three windows (a name where the caption says too little or nothing, a
// description where the control's purpose or its key helps). A row names its control by object
// name; the window's own name ("SettingsDialog") stands for the window title. Each row holds its
// text in every language, in the order of languages().
struct CaptionRow
{
    enum Window { MainWindow, SettingsDialog, AboutWindow };
    // What of the control the row sets: its visible caption, its accessible name or description,
    // which nobody sees, or the tip shown while the mouse rests on it.
    enum Kind { Caption, AccessibleName, AccessibleDescription, ToolTip };
    Window window;
    const char *control;
    LanguageTexts texts;
    Kind kind = Caption;

    // The text in the language with the settings token `languageCode`; in English for another.
    const QString &text(const QString &languageCode) const;
};

// The table that the settings refresh applies.
const QList<CaptionRow> &refreshCaptions();

// The table that the language commands apply themselves before they save the new language: the
// refresh's captions in the commands' own order, except the exit item and the settings dialog's
// title and path box in English, and its title in German (the commands' own rows, whole); then the
// refresh's accessible texts as they are. The refresh that follows a successful save puts the
// refresh's texts over them.
const QList<CaptionRow> &languageCommandCaptions();

// The texts of the refresh's table for one window that are not captions: the accessible texts
// and the tips.
QList<CaptionRow> accessibleTexts(CaptionRow::Window window);

// The file dialogs the program opens, by what they choose.
enum class FileDialogFilter { Video, VirtualDub };

// The filters of the file dialogs, in the form "name|patterns|name|patterns", each the same in
// every language as the design has them.
const LanguageTexts &fileDialogFilter(FileDialogFilter dialog);

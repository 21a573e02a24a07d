#pragma once

#include "core/Languages.h"

#include <QList>

// The texts of the error boxes and of the box for a settings file that could not be read. The
// design keeps each in one language, whatever language the interface is in: the error boxes in
// English, the settings file's box in German (a sentence that names another user's file adds the
// English after the German).
enum class ErrorText {
    CannotCreateFile, // "%1" the file, "%2" the reason
    ForeignOwner,     // "%1" the owner
    WriteProtected,
    LinkToNothing,
    SharedHardLink,
    NoRoom, // "%1" the system's word for the error
    NotAPlainFile,
    NotOneToOverwrite,
    IsALink,
    RefusedSettingsFile,
    NoStartDirectory,
    UndecodableStartDirectory, // "%1" the directory as Qt reads it
    CannotStart,               // "%1" the program
    ProgramMissing,
    WorkingDirectoryMissing, // "%1" the directory
    WineMissing,
    ShellCannotStart,       // "%1" the shell's error number
    UnreadableSettingsFile, // "%1" the file
    UnreadableSettingsFileCaption,
    ForeignSettingsFile, // "%1" the owner
    SharedSettingsFile,
};

struct ErrorTextRow
{
    ErrorText key;
    LanguageTexts texts;
};

const QList<ErrorTextRow> &errorTextTable();

// The text of `key`, which is the same in every language.
const QString &errorText(ErrorText key);

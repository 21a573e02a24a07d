#pragma once

#include <QByteArray>
#include <QString>

// The code page Windows programs read a script in, and the locale Wine runs in. One
// implementation per operating system: SystemCodePage_windows.cpp, SystemCodePage_posix.cpp.

// Text as Windows programs (AviSynth) read it from a file: 8 bits a character, in the ANSI code
// page (under Wine, the one that Wine takes from the locale).
struct AnsiText
{
    QByteArray bytes;
    int codePage = 0;
    QString unfitCharacter; // the first character the code page cannot hold; empty when all fit
};
AnsiText ansiText(const QString &text);

// `text` in the code page `codePage` as a Windows program reads it back: a character whose bytes
// it would read as another character, or as more than one, does not fit.
AnsiText ansiTextInCodePage(const QString &text, int codePage);

// The locale whose character set (not UTF-8) the Wine that this program starts reads file names
// in, where no UTF-8 locale of that language is installed to start it with: such a Wine reads
// a name beyond ASCII as another name than the one Qt gives the file. Empty where Wine reads
// names in UTF-8, and on Windows.
QString legacyNameLocale();

#pragma once

#include <QString>
#include <QStringList>

// Fonts a process makes known to itself from a folder, where the system's font configuration
// keeps a cache of that folder (fontconfig on Linux), so that a later start reads the cache
// instead of the font files. One implementation per font system: FontFolder_fontconfig.cpp,
// FontFolder_windows.cpp; the folder itself is made in FontFolder.cpp.

// Whether the system's fonts hold a face of `family` (in any letter case) that Qt can draw. On
// Linux asks the font configuration directly, so that Qt's font database need not be filled for
// it. On Windows asks Qt: under Wine, Qt's FreeType engine lists the fonts in Windows' font
// folder (Wine's Tahoma and MS Sans Serif) but finds no file for them, as they have no entry in
// the registry's list of fonts, and draws a face of its own choosing instead.
bool systemHasFontFamily(const QString &family);

// The folders, in the order to look, that may hold Wine's own fonts (Debian's fonts-wine):
// Wine's font folder, and on Windows under Wine first the Windows font folder (where a Wine
// prefix may have copies) and then Wine's font folder through the drive Z:, which is the root of
// the Linux file system. Each ends with a slash.
QStringList wineFontFolders();

// Those of `families` that the system's fonts hold no face of, found in one look through them.
QStringList familiesMissingFromSystem(const QStringList &families);

// Makes the fonts `files` in `folder` known to this process, through the font configuration's
// cache of the folder (written at the first call, where the cache can be written), also where the
// system's configuration turns such fonts away (fonts of bitmaps only). False where the font
// system has no such thing or the folder cannot be added; the caller then registers the files
// one by one.
bool addFontFolderToProcess(const QString &folder, const QStringList &files);

// `folder`, made where missing, holding a link named like each of `files` to that file in
// `sourceDirectory`, and no other link (a font no longer needed goes). Links that are missing or
// lead elsewhere, and links older than a change to the file they lead to (a newer package of the
// fonts), are made anew, so that the folder's time, by which a font cache knows it is out of date,
// moves on. Empty where the folder or a link cannot be made, or a file is missing.
QString linkedFontFolder(const QString &folder, const QString &sourceDirectory,
                         const QStringList &files);

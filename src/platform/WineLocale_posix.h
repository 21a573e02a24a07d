#pragma once

#include <QByteArray>

// The locale of the Wine that this program starts, which the start and the script's code page
// share.

// The locale Wine reads file names and its command line in, and takes its code page from.
struct WineLocale
{
    QByteArray name;
    bool replaced = false; // not the environment's own: the start sets it
    bool utf8Names = true; // false: names in another character set than UTF-8
};

// The locale of the Wine that this program starts. The environment's where Wine reads names in
// UTF-8 there, as Qt names files. In the C locale, or one that is not installed, Wine drops the
// top bit of every byte of a UTF-8 argument: C.UTF-8 instead. In a locale of another character
// set, that language's UTF-8 locale, whose ANSI code page is the same; where none is installed,
// the environment's, and names beyond ASCII cannot go over (legacyNameLocale()).
WineLocale wineLocale();

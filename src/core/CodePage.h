#pragma once

#include <QString>

// Which 8-bit code page Windows programs read text in.

// The code page number Windows gives UTF-8; Wine's ANSI code page for locales that have no
// 8-bit page of their own (Georgian, Hindi, Maltese, ...).
constexpr int Utf8CodePage = 65001;

// The ANSI code page that Wine gives a locale, for a locale named the POSIX way:
// language[_territory][.charset][@modifier], such as "de_DE.UTF-8" or "sr_RS@latin". The charset
// plays no part: a German locale reads 1252 whether the system runs in UTF-8 or not. "C", "POSIX"
// and every locale not known otherwise give 1252, the Western page; locales without an 8-bit page
// give Utf8CodePage.
int ansiCodePageForLocale(const QString &localeName);

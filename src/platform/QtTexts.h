#pragma once

#include <QString>

// Qt's own texts (the labels and buttons of Qt's file dialog, the standard buttons, the edit
// boxes' context menu) in the interface's language: the catalogue Qt's translators made that
// the language's row of languages() names (for German qtbase_de.qm), none for a language without
// one (English: Qt's texts are English). The catalogue is looked for in translations/ beside the
// program (the Windows zip carries it there), then where Qt keeps its translations (on Debian:
// qt6-translations-l10n). Installing or removing it makes every open window of Qt's retranslate
// itself. Returns false when the language has a catalogue and it was not found: Qt's texts then
// stay English.
bool showQtTextsIn(const QString &languageCode);

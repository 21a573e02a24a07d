#pragma once

#include "core/SettingsList.h"

#include <QString>

// The settings as the program holds them between refreshes: the settings list as last loaded,
// the language the interface is in ("eng", "deu", or empty before any language was applied; it
// may differ from the list's language line, which can hold anything), and where the settings
// file lives. The settings unit (src/settings/ProgramSettings) keeps it.
struct SettingsState
{
    SettingsList settings;
    QString languageCode;
    QString filePath;
};

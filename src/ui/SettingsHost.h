#pragma once

#include <QString>

class SettingsList;

// What the settings dialog needs of the window that keeps the settings: the settings list as
// last loaded, the language in use, where the settings file lives, and the refresh that reloads
// it. The main window is the host; the dialog knows nothing else of it.
class SettingsHost
{
public:
    virtual SettingsList &settingsList() = 0;
    virtual QString languageCode() const = 0;
    virtual QString settingsFilePath() const = 0;
    virtual void refreshSettings() = 0;

protected:
    ~SettingsHost() = default;
};

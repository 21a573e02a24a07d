#pragma once

// What tests look at inside the main window beyond what it shows: the settings it keeps, the
// directory it was started from, the hand-off, and its two dialogs, made here when a test needs
// them before the menu would make them. The program never compiles this.
#include "SettingsFiles.h"
#include "handoff/Handoff.h"
#include "settings/ProgramSettings.h"
#include "ui/MainWindow.h"

class MainWindowProbe
{
public:
    static SettingsDialog *settingsDialog(MainWindow &window) { return window.settingsDialog(); }
    static AboutWindow *aboutWindow(MainWindow &window) { return window.aboutWindow(); }

    static const ProgramSettings &settings(const MainWindow &window) { return window.m_settings; }
    // The language in use: "eng", "deu", or empty before any language was applied.
    static const QString &languageCode(const MainWindow &window)
    {
        return window.m_settings.languageCode();
    }
    // The settings list's lines as last loaded.
    static const QStringList &settingsLines(const MainWindow &window)
    {
        return SettingsListProbe::lines(window.m_settings.list());
    }
    static QString storedValue(const MainWindow &window, Setting setting)
    {
        return window.m_settings.list().value(setting);
    }
    static const QString &startDirectory(const MainWindow &window)
    {
        return window.m_startDirectory;
    }
    static const Handoff &handoff(const MainWindow &window) { return window.m_handoff; }
};

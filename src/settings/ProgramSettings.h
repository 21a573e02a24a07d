#pragma once

#include "core/HandoffMessages.h"
#include "core/SettingsState.h"

#include <QObject>

#include <optional>

// What a settings step asks the window to show: the error box with `error` when that is not
// empty, else the message box `message`.
struct SettingsNotice
{
    QString error;
    MessageBoxText message;
};

// The program's settings without any window: the settings list as last loaded, the language the
// interface is in and the settings file in the start directory. It writes the default file, loads
// and saves the file and says what to show; the windows put its values on their controls and
// hand edited values back. It tells its listeners after every successful save.
class ProgramSettings : public QObject
{
    Q_OBJECT

public:
    // The settings file lives in `startDirectory` (empty when that directory is gone: the file
    // then lands nowhere).
    explicit ProgramSettings(const QString &startDirectory, QObject *parent = nullptr);

    const SettingsState &state() const { return m_state; }
    const SettingsList &list() const { return m_state.settings; }
    // The language in use: "eng", "deu", or empty before any language was applied.
    const QString &languageCode() const { return m_state.languageCode; }
    const QString &filePath() const { return m_state.filePath; }

    // Writes the default file where there is none, then loads the file into the list. What to
    // show when either fails; the list then stays as it was.
    std::optional<SettingsNotice> refresh();

    // The language the list's language line names, when it names one ("eng" or "deu", exactly).
    std::optional<QString> storedLanguage() const;

    // Makes `languageCode` the language in use and puts it into the list's language line.
    void useLanguage(const QString &languageCode);

    // The values of the list as the settings dialog shows them. A setting the dialog shows as a
    // choice of two tokens keeps the choice it last showed while the list holds neither token
    // (at first, the default).
    SettingsValues shownValues();

    // Saves `values` with the language in use as the whole file. On success tells the listeners
    // (settingsChanged) and returns nothing; else what to show, and the file stays as it was.
    std::optional<SettingsNotice> save(const SettingsValues &values);

    // Saves the list's values as the settings dialog shows them, with the language in use: what a
    // language command stores.
    std::optional<SettingsNotice> saveShownValues();

signals:
    // The settings file was written; the settings are to be loaded again.
    void settingsChanged();

private:
    SettingsState m_state;
    // What the dialog last showed of each two-token setting.
    SettingsValues m_shownChoices;
};

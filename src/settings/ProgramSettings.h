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
// hand edited values back. After a load it tells its listeners which settings it loaded, so that
// they apply them; a save loads the file it wrote again.
class ProgramSettings : public QObject
{
    Q_OBJECT

public:
    // The settings file lives in `startDirectory` (empty when that directory is gone: the file
    // then lands nowhere).
    explicit ProgramSettings(const QString &startDirectory, QObject *parent = nullptr);

    const SettingsList &list() const { return m_state.settings; }
    // The language in use: "eng", "deu", or empty before any language was applied.
    const QString &languageCode() const { return m_state.languageCode; }

    // Writes the default file where there is none, then loads the file into the list and tells
    // the listeners (changed). What to show when either fails; the list then stays as it was.
    std::optional<SettingsNotice> refresh();

    // The language the list's language line names, when it names one ("eng" or "deu", exactly).
    std::optional<QString> storedLanguage() const;

    // Makes `languageCode` the language in use and puts it into the list's language line.
    void useLanguage(const QString &languageCode);

    // The values of the list as the settings dialog shows them, a value for each row of the
    // settings table. A token pair keeps the choice it last showed while the list holds neither
    // token (at first, the default); the language is the one in use.
    SettingsValues shownValues();

    // Saves `values` with the language in use as the whole file, then loads it again as
    // refresh() does. Returns what to show when the write fails (the file then stays as it was);
    // a load that fails after the write is told to the listeners (reloadFailed).
    std::optional<SettingsNotice> save(const SettingsValues &values);

    // Saves the list's values as the settings dialog shows them, with the language in use: what a
    // language command stores.
    std::optional<SettingsNotice> saveShownValues();

signals:
    // The list was loaded from the file: `settings` are those whose values the listeners are to
    // apply again. A load takes the whole file, so it names every setting, also one whose value
    // stayed the same.
    void changed(const QList<Setting> &settings);
    // A save wrote the file, but loading it again failed: what to show. The list stays as it was.
    void reloadFailed(const SettingsNotice &notice);

private:
    SettingsState m_state;
    // What the dialog last showed of each two-token setting.
    SettingsValues m_shownChoices;
};

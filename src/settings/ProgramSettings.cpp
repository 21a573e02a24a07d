/*
 * Keeps the settings list, the language in use and the last shown choices in memory, and moves
 * them to and from the settings file. refresh() is the one way from the file into the list; save()
 * writes and then goes through it, so the list holds what was read back. The language in use is
 * kept apart from the list's language line: a load replaces the line but not the language, which
 * changes only through useLanguage().
 */
#include "settings/ProgramSettings.h"

#include "core/ErrorTexts.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "settings/SettingsFilePlace.h"

namespace {

// The message box for a settings file that the load refused.
SettingsNotice loadFailure(const QString &settingsPath)
{
    // The empty error text makes the window show the message box instead of the error box.
    return {{},
            {errorText(ErrorText::UnreadableSettingsFile).arg(settingsPath),
             errorText(ErrorText::UnreadableSettingsFileCaption)}};
}

// Every setting of the table, in the file's order.
QList<Setting> everySetting()
{
    QList<Setting> settings;
    for (const SettingRow &row : SettingsTable)
        settings << row.setting;
    return settings;
}

// Turns the result of SettingsFile::save(), where an empty text means success, into a notice or
// none.
std::optional<SettingsNotice> errorBox(const QString &error)
{
    if (error.isEmpty())
        return std::nullopt;
    return SettingsNotice{error, {}};
}

} // namespace

// Loads nothing yet: the list is filled by refresh(). The defaults go in here so that
// shownValues() has a choice for each token pair before the list has held a valid one.
ProgramSettings::ProgramSettings(const QString &startDirectory, QObject *parent) : QObject(parent)
{
    m_state.filePath = SettingsFile::pathIn(startDirectory);
    for (const SettingRow &row : SettingsTable) {
        if (row.kind == SettingKind::TokenPair)
            m_shownChoices.insert(row.setting, QLatin1String(row.defaultValue));
    }
}

std::optional<SettingsNotice> ProgramSettings::refresh()
{
    const QString &path = m_state.filePath;
    // A settings file that is not trusted (another user's, behind another user's link, or
    // linked into a folder others may write to) is refused as a faulty one is, before anything
    // is read or created.
    if (const QString distrust = SettingsFile::distrustText(path); !distrust.isEmpty()) {
        SettingsNotice refused = loadFailure(path);
        refused.message.text += QStringLiteral("\n\r\n\r") + distrust;
        return refused;
    }
    // A default file is loaded like any other afterwards, so the list comes from the file either
    // way.
    if (!SettingsFile::exists(path)) {
        if (std::optional<SettingsNotice> failed =
                errorBox(SettingsFile::save(path, SettingsFile::defaultLines())))
            return failed;
    }
    std::optional<QStringList> loaded = SettingsFile::load(path);
    if (!loaded)
        return loadFailure(path);
    // Replaced only once the load has succeeded, and before the signal, so that listeners read the
    // new values.
    m_state.settings = SettingsList(std::move(*loaded));
    emit changed(everySetting());
    return std::nullopt;
}

std::optional<QString> ProgramSettings::storedLanguage() const
{
    for (const LanguageRow &language : languages()) {
        if (m_state.settings.holds(Setting::Language, language.code))
            return language.code;
    }
    return std::nullopt;
}

// Changes memory only; the file gets the language with the next save.
void ProgramSettings::useLanguage(const QString &languageCode)
{
    m_state.languageCode = languageCode;
    m_state.settings.setValue(Setting::Language, languageCode);
}

SettingsValues ProgramSettings::shownValues()
{
    SettingsValues values;
    for (const SettingRow &row : SettingsTable) {
        const QString stored = m_state.settings.value(row.setting);
        switch (row.kind) {
        case SettingKind::TokenPair:
            // Only a known token replaces the remembered choice. If the list held the `on` token
            // and a reload brings some other text, `on` is still shown.
            if (stored == QLatin1String(row.on) || stored == QLatin1String(row.off))
                m_shownChoices.insert(row.setting, stored);
            values.insert(row.setting, m_shownChoices.value(row.setting));
            break;
        case SettingKind::Language:
            values.insert(row.setting, m_state.languageCode);
            break;
        case SettingKind::Path:
        case SettingKind::Rate:
            values.insert(row.setting, stored);
            break;
        }
    }
    return values;
}

std::optional<SettingsNotice> ProgramSettings::save(const SettingsValues &values)
{
    SettingsValues stored = values;
    for (const SettingRow &row : SettingsTable) {
        // The language in use wins over whatever language the caller's values carry.
        if (row.kind == SettingKind::Language)
            stored.insert(row.setting, m_state.languageCode);
    }
    if (std::optional<SettingsNotice> failed =
            errorBox(SettingsFile::save(m_state.filePath, SettingsFile::completeLines(stored))))
        return failed;
    // The write has succeeded by now, so a failed reload goes out as a signal and the caller still
    // gets success.
    if (const std::optional<SettingsNotice> reload = refresh())
        emit reloadFailed(*reload);
    return std::nullopt;
}

std::optional<SettingsNotice> ProgramSettings::saveShownValues()
{
    // A token pair whose stored text is neither token is thus saved as its last shown choice.
    return save(shownValues());
}

#include "settings/ProgramSettings.h"

#include "core/ErrorTexts.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"

namespace {

// The message box for a settings file that the load refused.
SettingsNotice loadFailure(const QString &settingsPath)
{
    return {{},
            {errorText(ErrorText::UnreadableSettingsFile).arg(settingsPath),
             errorText(ErrorText::UnreadableSettingsFileCaption)}};
}

std::optional<SettingsNotice> errorBox(const QString &error)
{
    if (error.isEmpty())
        return std::nullopt;
    return SettingsNotice{error, {}};
}

} // namespace

ProgramSettings::ProgramSettings(const QString &startDirectory, QObject *parent) : QObject(parent)
{
    m_state.filePath = SettingsFile::pathIn(startDirectory);
    for (const TokenChoice &choice : tokenChoices())
        m_shownChoices.insert(choice.setting,
                              settingRows().at(std::size_t(choice.setting)).defaultValue);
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
    if (!SettingsFile::exists(path)) {
        if (std::optional<SettingsNotice> failed =
                errorBox(SettingsFile::save(path, SettingsFile::defaultLines())))
            return failed;
    }
    std::optional<QStringList> loaded = SettingsFile::load(path);
    if (!loaded)
        return loadFailure(path);
    m_state.settings.setLines(std::move(*loaded));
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

void ProgramSettings::useLanguage(const QString &languageCode)
{
    m_state.languageCode = languageCode;
    m_state.settings.setValue(Setting::Language, languageCode);
}

SettingsValues ProgramSettings::shownValues()
{
    const SettingsList &settings = m_state.settings;
    SettingsValues values = {
        {Setting::VirtualDubPath, settings.value(Setting::VirtualDubPath)},
        {Setting::FrameRate, settings.value(Setting::FrameRate)},
        {Setting::Language, m_state.languageCode},
    };
    for (const TokenChoice &choice : tokenChoices()) {
        const QString stored = settings.value(choice.setting);
        if (stored == choice.on || stored == choice.off)
            m_shownChoices.insert(choice.setting, stored);
        values.insert(choice.setting, m_shownChoices.value(choice.setting));
    }
    return values;
}

std::optional<SettingsNotice> ProgramSettings::save(const SettingsValues &values)
{
    SettingsValues stored = values;
    stored.insert(Setting::Language, m_state.languageCode);
    if (std::optional<SettingsNotice> failed =
            errorBox(SettingsFile::save(m_state.filePath, SettingsFile::completeLines(stored))))
        return failed;
    emit settingsChanged();
    return std::nullopt;
}

std::optional<SettingsNotice> ProgramSettings::saveShownValues()
{
    return save(shownValues());
}

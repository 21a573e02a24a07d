#include "core/SettingsList.h"

const std::array<SettingRow, 8> &settingRows()
{
    using namespace SettingsToken;
    static const std::array<SettingRow, 8> rows = {{
        {Setting::VirtualDubPath, QStringLiteral("[VirtualDub Pfad]"), QString()},
        {Setting::AviSynthCheck, QStringLiteral("[AviSynth Check]"), True},
        {Setting::AutoStart, QStringLiteral("[AutoStart VD]"), False},
        {Setting::FrameRate, QStringLiteral("[fps Parameter]"), Pal},
        {Setting::ScriptForward, QStringLiteral("[Script Weitergabe]"), True},
        {Setting::ScriptDelete, QStringLiteral("[Script Loeschen]"), True},
        {Setting::Language, QStringLiteral("[Sprache]"), English},
        {Setting::ScriptTarget, QStringLiteral("[Verzeichnis AVS-Script]"), SameAsVideo},
    }};
    return rows;
}

void SettingsList::setValue(Setting setting, const QString &text)
{
    const qsizetype index = valueLine(setting);
    if (index < m_lines.size())
        m_lines[index] = text;
}

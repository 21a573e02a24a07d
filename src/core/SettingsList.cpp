#include "core/SettingsList.h"

namespace {

// The settings in the table's order; the compiler checks it against the file's order.
constexpr std::array<Setting, SettingsCount> RowOrder = {
    Setting::VirtualDubPath, Setting::AviSynthCheck, Setting::AutoStart, Setting::FrameRate,
    Setting::ScriptForward,  Setting::ScriptDelete,  Setting::Language,  Setting::ScriptTarget,
};

constexpr bool rowsFollowTheFile()
{
    for (std::size_t i = 0; i < RowOrder.size(); ++i) {
        if (std::size_t(RowOrder[i]) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowTheFile(), "the settings table must keep the file's order");

} // namespace

const std::array<SettingRow, SettingsCount> &settingRows()
{
    using namespace SettingsToken;
    static const std::array<SettingRow, SettingsCount> rows = {{
        {RowOrder[0], QStringLiteral("[VirtualDub Pfad]"), QString()},
        {RowOrder[1], QStringLiteral("[AviSynth Check]"), True},
        {RowOrder[2], QStringLiteral("[AutoStart VD]"), False},
        {RowOrder[3], QStringLiteral("[fps Parameter]"), Pal},
        {RowOrder[4], QStringLiteral("[Script Weitergabe]"), True},
        {RowOrder[5], QStringLiteral("[Script Loeschen]"), True},
        {RowOrder[6], QStringLiteral("[Sprache]"), English},
        {RowOrder[7], QStringLiteral("[Verzeichnis AVS-Script]"), SameAsVideo},
    }};
    return rows;
}

const std::array<TokenChoice, 5> &tokenChoices()
{
    using namespace SettingsToken;
    // The two script check boxes are worded in reverse: ticked means "false".
    static const std::array<TokenChoice, 5> choices = {{
        {Setting::AviSynthCheck, True, False},
        {Setting::AutoStart, True, False},
        {Setting::ScriptForward, False, True},
        {Setting::ScriptDelete, False, True},
        {Setting::ScriptTarget, SameAsVideo, DriveC},
    }};
    return choices;
}

void SettingsList::setValue(Setting setting, const QString &text)
{
    const qsizetype index = valueLine(setting);
    if (index < m_lines.size())
        m_lines[index] = text;
}

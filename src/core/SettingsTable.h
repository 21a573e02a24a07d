#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The settings, in the order the settings file keeps them.
enum class Setting {
    VirtualDubPath,
    AviSynthCheck,
    AutoStart,
    FrameRate,
    ScriptForward,
    ScriptDelete,
    Language,
    ScriptTarget,
    // Not a setting: how many there are. A new setting goes above this line, with its row in
    // SettingsTable below.
    Count
};

// How many settings there are: one row each in SettingsTable.
constexpr std::size_t SettingsCount = std::size_t(Setting::Count);

// What a setting holds, and so how the settings dialog shows and gathers it.
enum class SettingKind {
    // A choice of two tokens: a pair of radio buttons or a check box. A stored value that is
    // neither token shows the choice last shown.
    TokenPair,
    // A program's path, in a text box.
    Path,
    // The default frame rate: the dialog's frame-rate choice and its rate box.
    Rate,
    // The language the interface is in: on no control, and saved from the language in use.
    Language,
};

// One setting of the settings file, and its control in the settings dialog.
struct SettingRow
{
    Setting setting;
    // The bracketed header line that marks the setting's place in the file (nothing reads it
    // back).
    const char *header;
    // The value a first start writes.
    const char *defaultValue;
    SettingKind kind;
    // A token pair's tokens: the one its "on" control (the first radio button, or the ticked box)
    // stands for, and the other one.
    const char *on = nullptr;
    const char *off = nullptr;
    // The object name of the dialog's control: the text box of a path or rate, the "on" control
    // of a token pair.
    const char *control = nullptr;
    // A radio-button pair's other button; none for a check box.
    const char *offControl = nullptr;
};

// The settings table. The file holds the rows in this order, each as its header line followed by
// its value line; the settings dialog shows and gathers each row through its control, and
// everything else reads and writes a setting by name.
// clang-format off
inline constexpr auto SettingsTable = std::to_array<SettingRow>({
    {.setting = Setting::VirtualDubPath, .header = "[VirtualDub Pfad]", .defaultValue = "",
     .kind = SettingKind::Path, .control = "virtualDubPathEdit"},
    {.setting = Setting::AviSynthCheck, .header = "[AviSynth Check]", .defaultValue = "true",
     .kind = SettingKind::TokenPair, .on = "true", .off = "false",
     .control = "aviSynthYesButton", .offControl = "aviSynthNoButton"},
    {.setting = Setting::AutoStart, .header = "[AutoStart VD]", .defaultValue = "false",
     .kind = SettingKind::TokenPair, .on = "true", .off = "false", .control = "autoStartCheck"},
    {.setting = Setting::FrameRate, .header = "[fps Parameter]", .defaultValue = "25",
     .kind = SettingKind::Rate, .control = "otherRateEdit"},
    // The two script check boxes are worded in reverse: ticked means "false".
    {.setting = Setting::ScriptForward, .header = "[Script Weitergabe]", .defaultValue = "true",
     .kind = SettingKind::TokenPair, .on = "false", .off = "true",
     .control = "onlyCreateScriptCheck"},
    {.setting = Setting::ScriptDelete, .header = "[Script Loeschen]", .defaultValue = "true",
     .kind = SettingKind::TokenPair, .on = "false", .off = "true", .control = "keepScriptCheck"},
    {.setting = Setting::Language, .header = "[Sprache]", .defaultValue = "eng",
     .kind = SettingKind::Language},
    {.setting = Setting::ScriptTarget, .header = "[Verzeichnis AVS-Script]",
     .defaultValue = "same as video", .kind = SettingKind::TokenPair, .on = "same as video",
     .off = "C:\\", .control = "sameAsVideoButton", .offControl = "driveCButton"},
});
// clang-format on

namespace SettingsTableChecks {

constexpr bool given(const char *text)
{
    return text != nullptr && !std::string_view(text).empty();
}

// Every row has a header, and a control where the dialog shows it; a token pair has two
// different tokens, and its default is one of them.
constexpr bool complete(const SettingRow &row)
{
    if (!given(row.header) || row.defaultValue == nullptr)
        return false;
    switch (row.kind) {
    case SettingKind::TokenPair:
        return row.on != nullptr && row.off != nullptr && given(row.control)
               && std::string_view(row.on) != std::string_view(row.off)
               && (std::string_view(row.defaultValue) == row.on
                   || std::string_view(row.defaultValue) == row.off);
    case SettingKind::Path:
    case SettingKind::Rate:
        return given(row.control) && row.offControl == nullptr;
    case SettingKind::Language:
        return row.control == nullptr && row.offControl == nullptr;
    }
    return false;
}

constexpr bool rowsFollowTheFile()
{
    for (std::size_t i = 0; i < SettingsTable.size(); ++i) {
        if (std::size_t(SettingsTable[i].setting) != i || !complete(SettingsTable[i]))
            return false;
    }
    return true;
}

} // namespace SettingsTableChecks

static_assert(SettingsTable.size() == SettingsCount, "every setting needs its row in the table");
static_assert(SettingsTableChecks::rowsFollowTheFile(),
              "the table keeps the file's order, and each row its header, tokens and controls");

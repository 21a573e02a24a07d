#pragma once

#include "core/SettingsTable.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The number of lines of a complete settings file: a header line and a value line per setting.
constexpr qsizetype SettingsFileLineCount = 2 * qsizetype(SettingsCount);

// The 0-based line of the settings file that holds a setting's value.
constexpr qsizetype valueLine(Setting setting)
{
    return 2 * qsizetype(setting) + 1;
}

// Values by setting, as the settings dialog gathers them; a setting left out is empty.
using SettingsValues = QMap<Setting, QString>;

// The settings list: the lines of the settings file as last loaded; a setting is read and written
// by name, at its value line. Reading past the end gives an empty text and writing past the end
// changes nothing; neither is an error, because a short or damaged file must never stop the
// program.
class SettingsList
{
public:
    SettingsList() = default;
    explicit SettingsList(QStringList lines) : m_lines(std::move(lines)) {}

    QString value(Setting setting) const { return m_lines.value(valueLine(setting)); }
    // True when the setting holds exactly `token` (the file's tokens are case-sensitive).
    bool holds(Setting setting, const QString &token) const { return value(setting) == token; }
    void setValue(Setting setting, const QString &text);

private:
    // Tests read the lines whole (tests/support/SettingsFiles.h).
    friend struct SettingsListProbe;

    QStringList m_lines;
};

// The settings values that carry a meaning.
namespace SettingsToken {
inline const QString True = QStringLiteral("true");
inline const QString False = QStringLiteral("false");
inline const QString NoFrameRate = QStringLiteral("0");
inline const QString Pal = QStringLiteral("25");
inline const QString Ntsc = QStringLiteral("23.976");
inline const QString German = QStringLiteral("deu");
inline const QString English = QStringLiteral("eng");
inline const QString SameAsVideo = QStringLiteral("same as video");
inline const QString DriveC = QStringLiteral("C:\\");
} // namespace SettingsToken

#pragma once

#include <QString>
#include <QStringList>

// The settings list: the lines of the settings file as last loaded, addressed by 0-based index.
// Reading past the end gives an empty text and replacing past the end changes nothing; neither
// is an error, because a short or damaged file must never stop the program.
class SettingsList
{
public:
    SettingsList() = default;
    explicit SettingsList(QStringList lines) : m_lines(std::move(lines)) {}

    QString line(qsizetype index) const { return m_lines.value(index); }
    void replaceLine(qsizetype index, const QString &text);

    const QStringList &lines() const { return m_lines; }
    void setLines(QStringList lines) { m_lines = std::move(lines); }
    qsizetype count() const { return m_lines.size(); }

private:
    QStringList m_lines;
};

// Value lines of the settings file. The even lines before them are bracketed headers that only
// mark the place; nothing reads them.
namespace SettingsLine {
constexpr qsizetype VirtualDubPath = 1;
constexpr qsizetype AviSynthCheck = 3;
constexpr qsizetype AutoStart = 5;
constexpr qsizetype FpsDefault = 7;
constexpr qsizetype ScriptForward = 9;
constexpr qsizetype ScriptDelete = 11;
constexpr qsizetype LanguageSetting = 13;
constexpr qsizetype ScriptTarget = 15;
constexpr qsizetype Count = 16;
} // namespace SettingsLine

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

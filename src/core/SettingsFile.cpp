#include "core/SettingsFile.h"

#include "core/ErrorTexts.h"
#include "core/SettingsList.h"

#include <QDir>
#include <QStringDecoder>

namespace SettingsFile {

QStringList completeLines(const SettingsValues &values)
{
    QStringList lines;
    lines.reserve(SettingsFileLineCount);
    for (const SettingRow &row : SettingsTable)
        lines << QLatin1String(row.header) << values.value(row.setting);
    return lines;
}

QStringList defaultLines()
{
    SettingsValues defaults;
    for (const SettingRow &row : SettingsTable)
        defaults.insert(row.setting, QLatin1String(row.defaultValue));
    return completeLines(defaults);
}

namespace {

// The first `count` lines of `bytes`: CR LF, a lone CR and a lone LF each end a line; a last line
// without an end is still a line. No line after them is cut. The next CR and the next LF are each
// looked for once, by the library's search.
QList<QByteArrayView> firstLines(QByteArrayView bytes, qsizetype count)
{
    QList<QByteArrayView> lines;
    lines.reserve(count);
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    qsizetype nextCr = bytes.indexOf('\r');
    qsizetype nextLf = bytes.indexOf('\n');
    while ((nextCr >= 0 || nextLf >= 0) && lines.size() < count) {
        const qsizetype end = nextLf < 0 || (nextCr >= 0 && nextCr < nextLf) ? nextCr : nextLf;
        lines << bytes.sliced(start, end - start);
        start = end + (end == nextCr && nextLf == end + 1 ? 2 : 1);
        if (nextCr >= 0 && nextCr < start)
            nextCr = bytes.indexOf('\r', start);
        if (nextLf >= 0 && nextLf < start)
            nextLf = bytes.indexOf('\n', start);
    }
    if (start < size && lines.size() < count)
        lines << bytes.sliced(start);
    return lines;
}

// True where the system's 8-bit encoding is UTF-8, as it is on Linux (Qt takes it so on every
// Unix). There a line's validity is known from the library's quick scan, which stops at the first
// odd byte, rather than from decoding to its end a line that is then read as Latin-1.
bool systemEncodingIsUtf8()
{
    static const bool utf8 = [] {
        QStringDecoder system(QStringDecoder::System);
        return QString(system.decode(QByteArrayView("\xc3\xa4\xe2\x82\xac")))
               == QStringView(u"\u00e4\u20ac");
    }();
    return utf8;
}

} // namespace

QStringList parse(const QByteArray &bytes)
{
    // Only the 16 lines of the format are cut and decoded: nothing reads a line after them, and
    // the next apply writes 16 lines. CR and LF are the same single bytes in UTF-8 and in every
    // ANSI code page and never part of another character, so the lines are cut as bytes. Each
    // line is decoded on its own, and one that is not valid in the system's encoding is read as
    // Latin-1, so that no byte stops the program or goes missing and an odd byte changes only
    // the line it stands in. A byte-order mark is no part of the format: it stays a character of
    // its line.
    QStringDecoder system(QStringDecoder::System, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
    const bool utf8 = systemEncodingIsUtf8();
    QStringList lines;
    lines.reserve(SettingsFileLineCount);
    for (const QByteArrayView line : firstLines(bytes, SettingsFileLineCount)) {
        if (utf8 && !line.isValidUtf8()) {
            lines << QString::fromLatin1(line);
            continue;
        }
        system.resetState();
        QString text = system.decode(line);
        lines << (system.hasError() ? QString::fromLatin1(line) : std::move(text));
    }
    return lines;
}

QByteArray serialize(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    QStringEncoder system(QStringEncoder::System);
    return system.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString pathIn(const QString &startDirectory)
{
    if (!startDirectoryRefusal(startDirectory).isEmpty())
        return {};
    return startDirectory + QDir::separator() + FileName;
}

QString startDirectoryRefusal(const QString &startDirectory)
{
    if (startDirectory.isEmpty())
        return NoStartDirectoryText;
    if (startDirectory.contains(QChar::ReplacementCharacter))
        return UndecodableStartDirectoryText.arg(startDirectory);
    return {};
}

} // namespace SettingsFile

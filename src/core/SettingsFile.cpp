#include "core/SettingsFile.h"

#include "core/Files.h"
#include "core/ReadFile.h"
#include "core/SettingsList.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <type_traits>

namespace SettingsFile {

QStringList completeLines(const SettingsValues &values)
{
    QStringList lines;
    lines.reserve(SettingsFileLineCount);
    for (const SettingRow &row : settingRows())
        lines << row.header << values.value(row.setting);
    return lines;
}

QStringList defaultLines()
{
    SettingsValues defaults;
    for (const SettingRow &row : settingRows())
        defaults.insert(row.setting, row.defaultValue);
    return completeLines(defaults);
}

namespace {

// Where the lines of `text` (a QByteArray or a QString) end: CR LF, a lone CR and a lone
// LF each end a line; a last line without an end is still a line. Calls `line(start, length)`
// for each. The next CR and the next LF are each looked for once, by the library's search.
template <typename Text, typename LineFound>
void forEachLine(const Text &text, LineFound line)
{
    // A char for bytes, a QChar for characters: the search for one unit, not for a string.
    using Unit = std::decay_t<decltype(text[0])>;
    const Unit cr(u'\r');
    const Unit lf(u'\n');
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype nextCr = text.indexOf(cr);
    qsizetype nextLf = text.indexOf(lf);
    while (nextCr >= 0 || nextLf >= 0) {
        const qsizetype end = nextLf < 0 || (nextCr >= 0 && nextCr < nextLf) ? nextCr : nextLf;
        line(start, end - start);
        start = end + (end == nextCr && nextLf == end + 1 ? 2 : 1);
        if (nextCr >= 0 && nextCr < start)
            nextCr = text.indexOf(cr, start);
        if (nextLf >= 0 && nextLf < start)
            nextLf = text.indexOf(lf, start);
    }
    if (start < size)
        line(start, size - start);
}

} // namespace

QStringList parse(const QByteArray &bytes)
{
    // A byte-order mark is no part of the format: it stays a character of its line. CR and LF
    // are the same single bytes in UTF-8 and in every ANSI code page and never part of another
    // character, so a file decoded whole has its lines where its bytes have them.
    QStringDecoder system(QStringDecoder::System, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
    QString text = system.decode(bytes);
    if (system.hasError()) {
        // Some line is not valid in the system's encoding. Each line is decoded on its own, and
        // one that is not valid is read as Latin-1, so that no byte stops the program or goes
        // missing and an odd byte changes only the line it stands in. The decoded lines go into
        // one text, each with its line end as it was, to be cut as a valid file is.
        text.resize(system.requiredSpace(bytes.size()));
        QChar *const begin = text.data();
        QChar *out = begin;
        const auto appendLatin1 = [&out](QByteArrayView part) {
            for (const char c : part)
                *out++ = QChar(uchar(c));
        };
        qsizetype lineEnd = 0;
        forEachLine(bytes, [&](qsizetype start, qsizetype length) {
            appendLatin1(QByteArrayView(bytes).sliced(lineEnd, start - lineEnd));
            const QByteArrayView line = QByteArrayView(bytes).sliced(start, length);
            system.resetState();
            QChar *const lineStart = out;
            out = system.appendToBuffer(out, line);
            if (system.hasError()) {
                out = lineStart;
                appendLatin1(line);
            }
            lineEnd = start + length;
        });
        appendLatin1(QByteArrayView(bytes).sliced(lineEnd));
        text.truncate(out - begin);
    }

    QStringList lines;
    forEachLine(text,
                [&](qsizetype start, qsizetype length) { lines << text.sliced(start, length); });
    return lines;
}

QByteArray serialize(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    QStringEncoder system(QStringEncoder::System);
    return system.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

bool exists(const QString &path)
{
    return isExistingFile(path);
}

std::optional<QStringList> load(const QString &path)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, MaximumSize);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

QString pathIn(const QString &startDirectory)
{
    if (startDirectory.isEmpty())
        return {};
    return startDirectory + QDir::separator() + FileName;
}

QString save(const QString &path, const QStringList &lines)
{
    // Only a file that load() would read is replaced: one it refused (a pipe, a device, a
    // directory, a link that leads nowhere, a file too large or unreadable) stays byte for byte.
    const QFileInfo info(path);
    QString target = path;
    if (info.exists() || info.isSymLink()) {
        if (!readRegularFile(path, MaximumSize))
            return failedSaveText(path, RefusedFileReason);
        // A link to the settings file stays a link: the file it leads to is replaced.
        if (info.isSymLink())
            target = info.canonicalFilePath();
    }
    return saveWholeFile(target, serialize(lines), path, [](const QByteArray &) { return true; });
}

} // namespace SettingsFile

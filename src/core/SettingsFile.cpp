#include "core/SettingsFile.h"

#include "core/Files.h"
#include "core/ReadFile.h"
#include "core/SettingsList.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace SettingsFile {

namespace {
const std::array<QString, 8> headers = {
    QStringLiteral("[VirtualDub Pfad]"),   QStringLiteral("[AviSynth Check]"),
    QStringLiteral("[AutoStart VD]"),      QStringLiteral("[fps Parameter]"),
    QStringLiteral("[Script Weitergabe]"), QStringLiteral("[Script Loeschen]"),
    QStringLiteral("[Sprache]"),           QStringLiteral("[Verzeichnis AVS-Script]"),
};
} // namespace

QString headerLine(qsizetype index)
{
    if (index < 0 || index >= SettingsLine::Count || index % 2 != 0)
        return {};
    return headers.at(std::size_t(index / 2));
}

QStringList completeLines(const QStringList &values)
{
    QStringList lines;
    lines.reserve(SettingsLine::Count);
    for (qsizetype i = 0; i < SettingsLine::Count / 2; ++i)
        lines << headerLine(2 * i) << values.value(i);
    return lines;
}

QStringList defaultLines()
{
    using namespace SettingsToken;
    return completeLines({QString(), True, False, Pal, True, True, English, SameAsVideo});
}

namespace {

// One line's bytes as text: in the system's encoding where they are valid in it, else as
// Latin-1, so that no byte stops the program or goes missing and an odd byte changes only the
// line it stands in.
QString decodeLine(QStringDecoder &system, QByteArrayView bytes)
{
    system.resetState();
    QString text = system.decode(bytes);
    if (system.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

QStringList parse(const QByteArray &bytes)
{
    // A byte-order mark is no part of the format: it stays a character of its line. CR and LF
    // are the same single bytes in UTF-8 and in every ANSI code page, so the lines can be cut
    // before they are decoded.
    QStringDecoder system(QStringDecoder::System, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
    QStringList lines;
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines << decodeLine(system, QByteArrayView(bytes).sliced(start, i - start));
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << decodeLine(system, QByteArrayView(bytes).sliced(start));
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

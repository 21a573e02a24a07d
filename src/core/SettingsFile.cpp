#include "core/SettingsFile.h"

#include "core/Files.h"
#include "core/SettingsList.h"

#include <QFile>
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

QStringList parse(const QByteArray &bytes)
{
    // A byte-order mark is no part of the format: it stays a character of the first line.
    QStringDecoder system(QStringDecoder::System, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
    QString text = system.decode(bytes);
    if (system.hasError())
        text = QString::fromLatin1(bytes);

    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.sliced(start, i - start);
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.sliced(start);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parse(bytes);
}

QString save(const QString &path, const QStringList &lines)
{
    return saveWholeFile(path, serialize(lines), path);
}

} // namespace SettingsFile

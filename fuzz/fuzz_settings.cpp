// Any bytes as a settings file: loading it never fails or hangs and gives its first 16 lines, the
// settings list answers every index, and what the program writes back reads in as the same lines.
#include "Require.h"
#include "core/SettingsFile.h"
#include "core/SettingsList.h"
#include "settings/SettingsFilePlace.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The first 16 lines of `bytes` as the format defines them, byte by byte: CR LF, a lone CR and a
// lone LF each end a line; each line in the system's encoding, or in Latin-1 where it is not
// valid in it.
QStringList formatLines(const QByteArray &bytes)
{
    QStringDecoder system(QStringDecoder::System, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
    const auto decoded = [&system](QByteArrayView line) {
        system.resetState();
        const QString text = system.decode(line);
        return system.hasError() ? QString::fromLatin1(line) : text;
    };
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size() && lines.size() < SettingsFileLineCount; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << decoded(QByteArrayView(bytes).sliced(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size() && lines.size() < SettingsFileLineCount)
        lines << decoded(QByteArrayView(bytes).sliced(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // About one input in sixteen (chosen by its size, so that an input always goes the same way)
    // is written to a real file and loaded from there, as the program loads it; the others are
    // parsed from memory. Reading the file is the same for any bytes, and writing and reading it
    // for every input took a quarter of the time. The harness writes with plain system calls.
    std::optional<QStringList> loaded;
    if (size % 16 == 0) {
        static const QTemporaryDir dir;
        static const QString path = dir.filePath(SettingsFile::FileName);
        static const QByteArray name = QFile::encodeName(path);
        const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        require(file >= 0);
        require(::write(file, bytes.constData(), size) == ssize_t(size));
        require(::close(file) == 0);
        loaded = SettingsFile::load(path);
    } else {
        loaded = SettingsFile::parse(bytes);
    }
    // What the program reads are the first 16 lines of these bytes.
    require(loaded.has_value());
    const QStringList &lines = *loaded;
    require(lines == formatLines(bytes));

    // Written back, a file reads in as the same lines; a plain ASCII file of at most 16 lines
    // with CR LF line ends keeps every byte.
    const QByteArray written = SettingsFile::serialize(lines);
    require(SettingsFile::parse(written) == lines);
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c >= 0; });
    const qsizetype pairs = bytes.count("\r\n");
    if (ascii && bytes.endsWith("\r\n") && bytes.count('\r') == pairs && bytes.count('\n') == pairs
        && pairs <= SettingsFileLineCount)
        require(written == bytes);

    // How the program reads the list: every setting by name at its value line, past the end too.
    SettingsList list(lines);
    SettingsValues values;
    for (const SettingRow &row : SettingsTable) {
        const qsizetype index = valueLine(row.setting);
        const QString value = list.value(row.setting);
        require(index < lines.size() ? value == lines.at(index) : value.isEmpty());
        values.insert(row.setting, value);
    }
    const QString language = list.value(Setting::Language);
    list.setValue(Setting::Language, language);
    for (const SettingRow &row : SettingsTable)
        require(list.value(row.setting) == values.value(row.setting));

    // The settings dialog's apply writes exactly 16 lines with the fixed headers.
    const QStringList complete = SettingsFile::completeLines(values);
    require(complete.size() == SettingsFileLineCount);
    for (const SettingRow &row : SettingsTable)
        require(complete.at(valueLine(row.setting) - 1) == QLatin1String(row.header));
    require(SettingsFile::parse(SettingsFile::serialize(complete)) == complete);
    return 0;
}

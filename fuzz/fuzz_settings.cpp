// Any bytes as a settings file: loading it from disk never fails or hangs, the settings list
// answers every index, and what the program writes back reads in as the same lines.
#include "Require.h"
#include "core/ReadFile.h"
#include "core/SettingsFile.h"
#include "core/SettingsList.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The real load, from a real file.
    static const QTemporaryDir dir;
    const QString path = dir.filePath(SettingsFile::FileName);
    {
        // Unbuffered: a buffered QFile takes a 16 KiB write buffer for every input.
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        require(file.write(bytes) == bytes.size());
    }
    // The file reads back as exactly these bytes, so what load() gives is what parse() gives for
    // them (one parse an input, as parsing is most of the work).
    require(readRegularFile(path, SettingsFile::MaximumSize) == bytes);
    const std::optional<QStringList> loaded = SettingsFile::load(path);
    require(loaded.has_value());
    const QStringList &lines = *loaded;
    for (const QString &line : lines)
        require(!line.contains(u'\r') && !line.contains(u'\n'));

    // Only the 16 lines of the format are read. Written back, a file reads in as the same lines;
    // a plain ASCII file of at most 16 lines with CR LF line ends keeps every byte.
    require(lines.size() <= SettingsLine::Count);
    const QByteArray written = SettingsFile::serialize(lines);
    require(SettingsFile::parse(written) == lines);
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c >= 0; });
    const qsizetype pairs = bytes.count("\r\n");
    if (ascii && bytes.endsWith("\r\n") && bytes.count('\r') == pairs && bytes.count('\n') == pairs
        && pairs <= SettingsLine::Count)
        require(written == bytes);

    // How the program reads the list: every value line, by index, past the end too.
    SettingsList list(lines);
    QStringList values;
    for (qsizetype index = -1; index <= SettingsLine::Count + 1; ++index) {
        const QString value = list.line(index);
        require(index >= 0 && index < lines.size() ? value == lines.at(index) : value.isEmpty());
        if (index % 2 == 1 && index < SettingsLine::Count)
            values << value;
    }
    const QString language = list.line(SettingsLine::LanguageSetting);
    list.replaceLine(SettingsLine::LanguageSetting, language);
    require(list.lines() == lines);

    // The settings dialog's apply writes exactly 16 lines with the fixed headers.
    const QStringList complete = SettingsFile::completeLines(values);
    require(complete.size() == SettingsLine::Count);
    for (qsizetype index = 0; index < SettingsLine::Count; index += 2)
        require(complete.at(index) == SettingsFile::headerLine(index));
    require(SettingsFile::parse(SettingsFile::serialize(complete)) == complete);
    return 0;
}

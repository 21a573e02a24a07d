#include "SettingsFiles.h"

#include "core/SettingsFile.h"

QByteArray defaultSettingsBytes()
{
    return "[VirtualDub Pfad]\r\n\r\n[AviSynth Check]\r\ntrue\r\n[AutoStart VD]\r\nfalse\r\n"
           "[fps Parameter]\r\n25\r\n[Script Weitergabe]\r\ntrue\r\n[Script Loeschen]\r\ntrue\r\n"
           "[Sprache]\r\neng\r\n[Verzeichnis AVS-Script]\r\nsame as video\r\n";
}

QByteArray settingsBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

SettingsValues valuesInFileOrder(const QStringList &values)
{
    SettingsValues named;
    for (std::size_t i = 0; i < settingRows().size(); ++i)
        named.insert(settingRows().at(i).setting, values.value(qsizetype(i)));
    return named;
}

QStringList fileLinesWithValues(const QStringList &values)
{
    return SettingsFile::completeLines(valuesInFileOrder(values));
}

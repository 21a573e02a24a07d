/*
 * Builds settings contents for tests at three levels: raw bytes, lines and values by setting. The
 * values start from the settings table, can be overlaid with changes, and become lines through
 * SettingsFile.
 */
#include "SettingsFiles.h"

#include "core/SettingsFile.h"

QByteArray defaultSettingsBytes()
{
    // Written out literally, not derived from SettingsTable, so a changed default there does not
    // change these bytes.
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

SettingsValues defaultValues()
{
    SettingsValues defaults;
    for (const SettingRow &row : SettingsTable)
        defaults.insert(row.setting, QLatin1String(row.defaultValue));
    return defaults;
}

SettingsValues with(SettingsValues values, const SettingsValues &changes)
{
    // `values` is this function's own copy.
    values.insert(changes);
    return values;
}

SettingsValues defaultsWith(const SettingsValues &changes)
{
    return with(defaultValues(), changes);
}

QStringList fileLinesWithValues(const SettingsValues &values)
{
    return SettingsFile::completeLines(values);
}

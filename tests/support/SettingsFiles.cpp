#include "SettingsFiles.h"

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

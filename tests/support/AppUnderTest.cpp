#include "AppUnderTest.h"

#include "app/Startup.h"

#include <QFile>
#include <QTest>

TemporaryStart::TemporaryStart(const std::optional<QByteArray> &settingsFile)
    : m_previousDir(QDir::currentPath())
{
    QVERIFY2(dir.isValid(), "no temporary directory");
    if (settingsFile)
        writeSettings(*settingsFile);
    QDir::setCurrent(dir.path());
    prepareApplication();
}

TemporaryStart::~TemporaryStart()
{
    QDir::setCurrent(m_previousDir);
}

QByteArray TemporaryStart::settingsBytes() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TemporaryStart::writeSettings(const QByteArray &bytes) const
{
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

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

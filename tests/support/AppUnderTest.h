#pragma once

#include "RecordingPlatform.h"
#include "about/Unit3.h"
#include "app/Unit1.h"
#include "settings/Unit2.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

// The three windows as the program entry creates them, started in a fresh temporary directory
// with the recording desktop installed. Nothing is shown; call Form1->Button3Click() for the
// refresh that the first activation runs.
class AppUnderTest
{
public:
    // `settingsFile`, when given, is written as Skriptlotse.ini before the windows are created.
    explicit AppUnderTest(const std::optional<QByteArray> &settingsFile = std::nullopt);
    ~AppUnderTest();

    QString path(const QString &name) const { return dir.filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("Skriptlotse.ini")); }
    QByteArray settingsBytes() const;
    void writeSettings(const QByteArray &bytes) const;

    QTemporaryDir dir;
    RecordingPlatform desktop;
    std::unique_ptr<TForm1> Form1;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;

private:
    QString m_previousDir;
};

// The default settings file as the program writes it.
QByteArray defaultSettingsBytes();

// A settings file from 16 lines (or any other number), each ended by CR LF.
QByteArray settingsBytes(const QStringList &lines);

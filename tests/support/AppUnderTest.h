#pragma once

#include "RecordingPlatform.h"
#include "about/Unit3.h"
#include "app/ProgramWindows.h"
#include "app/Unit1.h"
#include "settings/Unit2.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

// A fresh temporary start directory made current, the recording desktop installed, and the
// settings file written there when one is given. Comes first, so that the windows are created
// inside it.
class TemporaryStart
{
public:
    explicit TemporaryStart(const std::optional<QByteArray> &settingsFile);
    ~TemporaryStart();

    QString path(const QString &name) const { return dir.filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("Skriptlotse.ini")); }
    QByteArray settingsBytes() const;
    void writeSettings(const QByteArray &bytes) const;

    QTemporaryDir dir;
    RecordingPlatform desktop;

private:
    QString m_previousDir;
};

// The three windows exactly as the program entry creates them (Form1, Form2, Form3), started in
// a temporary directory with the recording desktop. Nothing is shown; call Form1->Button3Click()
// for the refresh that the first activation runs.
class AppUnderTest : public TemporaryStart, public ProgramWindows
{
public:
    // `settingsFile`, when given, is written as Skriptlotse.ini before the windows are created.
    explicit AppUnderTest(const std::optional<QByteArray> &settingsFile = std::nullopt)
        : TemporaryStart(settingsFile)
    {}
};

// The default settings file as the program writes it.
QByteArray defaultSettingsBytes();

// A settings file from 16 lines (or any other number), each ended by CR LF.
QByteArray settingsBytes(const QStringList &lines);

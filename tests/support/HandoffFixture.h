#pragma once

// What the hand-off tests share: settings with named values, a Wine prefix of their own, a video
// and a VirtualDub file inside the test's temporary directory.
#include "AppUnderTest.h"
#include "ThisSystem.h"
#include "core/SettingsList.h"

#include <QDir>
#include <QFile>
#include <QTest>

struct HandoffSettings
{
    QString virtualDub;
    QString aviSynthCheck = QStringLiteral("false");
    QString autoStart = QStringLiteral("false");
    QString fps = QStringLiteral("25");
    QString forward = QStringLiteral("true");
    QString scriptDelete = QStringLiteral("true");
    QString language = QStringLiteral("eng");
    QString target = QStringLiteral("same as video");

    QByteArray bytes() const
    {
        return settingsBytes(SettingsFile::completeLines(
            {virtualDub, aviSynthCheck, autoStart, fps, forward, scriptDelete, language, target}));
    }
};

// Creates a file with some content, and the directories above it.
inline void createFile(const QString &path, const QByteArray &content = "video")
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A Wine prefix as Wine lays it out, without any program in it: drive C with its system32, and
// the drive links that paths go through: C: to drive_c, Z: to the root. Becomes the prefix in use.
inline void useWinePrefix(const QString &prefix)
{
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/drive_c/windows/system32")));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/dosdevices")));
    QVERIFY(QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:")));
    QVERIFY(QFile::link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:")));
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
}

// A native absolute path as a program under Wine reads it.
inline QString zDrivePath(const QString &nativePath)
{
    return QStringLiteral("Z:") + QString(nativePath).replace(u'/', u'\\');
}

// A native absolute path as VirtualDub and AviSynth read it: as it is on Windows, on drive Z under
// Wine.
inline QString windowsReadsAs(const QString &nativePath)
{
    return onWindows() ? QDir::toNativeSeparators(nativePath) : zDrivePath(nativePath);
}

// The windows in a fresh directory with a prefix of their own, the given settings loaded by the
// first refresh, a video at clips/holiday.avi and a VirtualDub file at vd/VirtualDub.exe (whose
// path the settings get unless they name one). On Windows, where the system directory is the
// machine's own, the recording desktop answers the prefix's system32 and syswow64 in their place.
class HandoffApp
{
public:
    explicit HandoffApp(HandoffSettings settings = {})
    {
        video = app.path(QStringLiteral("clips/holiday.avi"));
        virtualDub = app.path(QStringLiteral("vd/VirtualDub.exe"));
        createFile(video);
        createFile(virtualDub, "MZ");
        if (onWindows()) {
            app.desktop.systemDirectoryAnswer =
                app.path(QStringLiteral("wine/drive_c/windows/system32"));
            app.desktop.wow64SystemDirectoryAnswer =
                app.path(QStringLiteral("wine/drive_c/windows/syswow64"));
        } else {
            useWinePrefix(app.path(QStringLiteral("wine")));
        }
        if (settings.virtualDub.isNull())
            settings.virtualDub = virtualDub;
        app.writeSettings(settings.bytes());
        app.Form1->Button3Click();
    }

    TForm1 &form() { return *app.Form1; }
    RecordingPlatform &desktop() { return app.desktop; }
    QString path(const QString &name) const { return app.path(name); }

    // Chooses `file` in the open command's dialog (a cancel for nothing).
    void open(const std::optional<QString> &file)
    {
        app.desktop.openFileAnswers.enqueue(file);
        app.Form1->SpeedButton1->click();
    }

    // Chooses `file` and hands it off.
    void handOff(const QString &file)
    {
        open(file);
        app.Form1->SpeedButton2->click();
    }

    AppUnderTest app;
    QString video;
    QString virtualDub;
};

#pragma once

// What the hand-off tests share: settings with named values, a Wine prefix of their own, a video
// and a VirtualDub file inside the test's temporary directory; the hand-off on its own, and the
// windows around it.
#include "AppUnderTest.h"
#include "ThisSystem.h"
#include "core/SettingsList.h"
#include "handoff/Handoff.h"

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

    SettingsValues values() const
    {
        return {{Setting::VirtualDubPath, virtualDub}, {Setting::AviSynthCheck, aviSynthCheck},
                {Setting::AutoStart, autoStart},       {Setting::FrameRate, fps},
                {Setting::ScriptForward, forward},     {Setting::ScriptDelete, scriptDelete},
                {Setting::Language, language},         {Setting::ScriptTarget, target}};
    }
    QByteArray bytes() const { return settingsBytes(SettingsFile::completeLines(values())); }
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

// The place of a hand-off in a fresh start directory: a prefix of its own, a video at
// clips/holiday.avi and a VirtualDub file at vd/VirtualDub.exe (whose path the settings get
// unless they name one). On Windows, where the system directory is the machine's own, the
// recording platform answers the prefix's system32 and syswow64 in their place.
struct HandoffPlace
{
    HandoffPlace(TemporaryStart &start, HandoffSettings &settings)
        : video(start.path(QStringLiteral("clips/holiday.avi"))),
          virtualDub(start.path(QStringLiteral("vd/VirtualDub.exe")))
    {
        createFile(video);
        createFile(virtualDub, "MZ");
        if (onWindows()) {
            start.recorder.systemDirectoryAnswer =
                start.path(QStringLiteral("wine/drive_c/windows/system32"));
            start.recorder.wow64SystemDirectoryAnswer =
                start.path(QStringLiteral("wine/drive_c/windows/syswow64"));
        } else {
            useWinePrefix(start.path(QStringLiteral("wine")));
        }
        if (settings.virtualDub.isNull())
            settings.virtualDub = virtualDub;
    }

    QString video;
    QString virtualDub;
};

// The hand-off on its own, as the main window drives it: the settings as loaded from `settings`,
// the language they name, the frame rate they store (checked as the refresh checks it) and the
// recording platform as the system. What the window would show is recorded on the platform.
class HandoffRun
{
public:
    explicit HandoffRun(HandoffSettings stored = {})
        : start(std::nullopt), place(start, stored), settings(SettingsFile::parse(stored.bytes())),
          language(stored.language)
    {
        request.rate = storedRate(stored.fps);
        request.otherRate = stored.fps;
        request.startDirectory = QDir::toNativeSeparators(QDir::currentPath());
    }

    RecordingPlatform &recorder() { return start.recorder; }
    QString path(const QString &name) const { return start.path(name); }
    QString dirPath() const { return start.dir.path(); }

    // The open command's steps with `file` chosen (nothing for a cancel).
    void open(const std::optional<QString> &file)
    {
        handoff.removeLastScriptWhenAsked(settings);
        request.video.clear();
        if (file)
            request.video = *file;
    }

    // The hand-off button: its warning and its notice, shown in that order.
    void handOff()
    {
        show(handoff.aviSynthWarning(settings, start.recorder));
        show(handoff.handOff(request, settings, start.recorder));
    }

    // Chooses `file` and hands it off.
    void handOff(const QString &file)
    {
        open(file);
        handOff();
    }

    // The window closes.
    void close() { handoff.removeScriptAtExit(settings); }

    TemporaryStart start;
    HandoffPlace place;
    SettingsList settings;
    QString language;
    HandoffRequest request;
    Handoff handoff;
    const QString &video = place.video;
    const QString &virtualDub = place.virtualDub;

private:
    static FrameRate storedRate(const QString &fps)
    {
        if (fps == SettingsToken::Pal)
            return FrameRate::Pal;
        if (fps == SettingsToken::Ntsc)
            return FrameRate::Ntsc;
        if (fps == SettingsToken::NoFrameRate)
            return FrameRate::NoRate;
        return FrameRate::Other;
    }

    void show(const std::optional<HandoffNotice> &notice)
    {
        if (notice)
            showHandoffNotice(nullptr, *notice, language);
    }
};

// The windows in a fresh directory with the same place, the given settings loaded by the first
// refresh.
class HandoffApp
{
public:
    explicit HandoffApp(HandoffSettings settings = {}) : place(app, settings)
    {
        app.writeSettings(settings.bytes());
        app.mainWindow->refreshSettings();
    }

    MainWindow &window() { return *app.mainWindow; }
    RecordingPlatform &recorder() { return app.recorder; }
    QString path(const QString &name) const { return app.path(name); }

    // Stores other settings and refreshes, as the settings dialog's apply does.
    void changeSettings(const HandoffSettings &settings)
    {
        app.writeSettings(settings.bytes());
        app.mainWindow->refreshSettings();
    }

    // Chooses `file` in the open command's dialog (a cancel for nothing).
    void open(const std::optional<QString> &file)
    {
        app.recorder.openFileAnswers.enqueue(file);
        app.mainWindow->openButton->click();
    }

    // Chooses `file` and hands it off.
    void handOff(const QString &file)
    {
        open(file);
        app.mainWindow->handOffButton->click();
    }

    AppUnderTest app;
    HandoffPlace place;
    const QString &video = place.video;
    const QString &virtualDub = place.virtualDub;
};

#pragma once

#include "MainWindowProbe.h"
#include "RecordingPlatform.h"
#include "SettingsFiles.h"
#include "app/ProgramWindows.h"
#include "core/SettingsFile.h"
#include "ui/AboutWindow.h"
#include "ui/MainWindow.h"
#include "ui/SettingsDialog.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

// A fresh temporary start directory made current, the recording platform installed, and the
// settings file written there when one is given. Comes first, so that the windows are created
// inside it.
class TemporaryStart
{
public:
    explicit TemporaryStart(const std::optional<QByteArray> &settingsFile);
    ~TemporaryStart();

    // A path inside the start directory as the system's dialogs give it (with backslashes on
    // Windows).
    QString path(const QString &name) const { return QDir::toNativeSeparators(dir.filePath(name)); }
    QString settingsPath() const { return path(QStringLiteral("Skriptlotse.ini")); }
    QByteArray settingsBytes() const;
    void writeSettings(const QByteArray &bytes) const;

    QTemporaryDir dir;
    RecordingPlatform recorder;

private:
    QString m_previousDir;
};

// The controls whose captions a language sets, in the order the settings refresh sets them:
// the main window's menu, the settings dialog, the main window's frame-rate box, Cancel.
QList<const QObject *> captionedControls(const ProgramWindows &windows);

// The dialogs of the windows, made now if they have not been yet.
inline SettingsDialog *settingsDialogOf(const ProgramWindows &windows)
{
    return MainWindowProbe::settingsDialog(*windows.mainWindow);
}
inline AboutWindow *aboutWindowOf(const ProgramWindows &windows)
{
    return MainWindowProbe::aboutWindow(*windows.mainWindow);
}

// The caption a user sees on a control: a menu's title, an action's or button's text, a group
// box's title, a window's title.
QString captionOf(const QObject *control);

// The three windows exactly as the program entry creates them (the main window, the settings
// dialog, the About window), started in a temporary directory with the recording platform. Nothing
// is shown; call mainWindow->refreshSettings() for the refresh that the first activation runs.
class AppUnderTest : public TemporaryStart, public ProgramWindows
{
public:
    // `settingsFile`, when given, is written as Skriptlotse.ini before the windows are created.
    explicit AppUnderTest(const std::optional<QByteArray> &settingsFile = std::nullopt)
        : TemporaryStart(settingsFile)
    {}

    SettingsDialog *settingsDialog() const { return settingsDialogOf(*this); }
    AboutWindow *aboutWindow() const { return aboutWindowOf(*this); }
};

// The window a caption table's rows name, made when first asked for.
inline QWidget *windowOf(const AppUnderTest &app, CaptionRow::Window window)
{
    switch (window) {
    case CaptionRow::MainWindow:
        return app.mainWindow.get();
    case CaptionRow::SettingsDialog:
        return app.settingsDialog();
    case CaptionRow::AboutWindow:
        return app.aboutWindow();
    }
    return nullptr;
}

// The Language menu's command for the language with the settings token `code` ("deu", "eng").
inline QAction *languageCommand(const AppUnderTest &app, const QString &code)
{
    return app.mainWindow->findChild<QAction *>(MainWindow::languageCommandName(code));
}

#pragma once

#include "handoff/Handoff.h"
#include "settings/ProgramSettings.h"
#include "ui/Notices.h"
#include "ui/WindowTexts.h"
#include "ui_MainWindow.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class AboutWindow;
class FrameRateChoice;
class SettingsDialog;

// The main window: the video and frame-rate choice, the hand-off button and the menu. It gathers
// the hand-off's inputs and shows its notices and the settings' notices, and makes the settings
// dialog and the About window when they are first needed.
class MainWindow : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The object name of the Language menu's command for the language `code`, such as "deuAction".
    static QString languageCommandName(const QString &code)
    {
        return code + QStringLiteral("Action");
    }

    // The filter of the video file-open dialog.
    static inline const QString &VideoFilter = fileDialogFilter(FileDialogFilter::Video).in(0);

public slots:
    // Windows.
    void showSettingsDialog();
    void showAboutWindow();

    // The settings refresh: writes the default file when there is none, loads the file, applies
    // the stored frame rate and language. Runs at the first activation; the settings load the
    // file again themselves after the settings dialog saved and after a language command.
    void refreshSettings();

    // The open command: removes the last script when the settings ask for it, lets the user
    // choose the video, then hands off when AutoStart says so.
    void chooseVideo();

    // The hand-off: writes the script and starts VirtualDub.
    void handOff();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Tests look at what the window keeps (tests/support/MainWindowProbe.h).
    friend class MainWindowProbe;

    // The other two windows, children of this one, each made when it is first needed: most runs
    // open neither. The settings dialog is made with every caption a language has set on it, and
    // both with the accessible texts of the current language.
    SettingsDialog *settingsDialog();
    AboutWindow *aboutWindow();

    // Puts loaded settings on the window: the stored frame rate and the stored language.
    void applySettings(const QList<Setting> &settings);

    // The open command with the choice of the video left to `askForVideo` (the file dialog, or
    // a file dropped onto the window).
    void openVideo(const std::function<std::optional<QString>()> &askForVideo);
    void restoreVideoPathColour();
    void showNotice(const HandoffNotice &notice);
    // The Language menu: a command for each language of languages(), in their order, its entry
    // the language's own name in every language.
    void addLanguageCommands();
    // A language command: switches the interface at once, then saves the language with every
    // other setting as the settings dialog would show them.
    void switchLanguage(const QString &languageCode);
    // Makes `languageCode` the language in use and shows the texts of `rows` in it.
    void applyLanguage(const QList<CaptionRow> &rows, const QString &languageCode);
    void runFirstRefresh();
    // The language the windows' texts are in: the designed German until a language is applied.
    QString textLanguage() const;

    QString m_startDirectory;
    ProgramSettings m_settings;
    WindowTexts m_texts;
    Handoff m_handoff;
    FrameRateChoice *m_frameRates = nullptr;
    bool m_firstRefreshDone = false;

    SettingsDialog *m_settingsDialog = nullptr;
    AboutWindow *m_aboutWindow = nullptr;
};

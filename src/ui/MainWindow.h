#pragma once

#include "core/CaptionTable.h"
#include "core/SettingsList.h"
#include "ui/SettingsHost.h"
#include "ui_MainWindow.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <optional>

class FrameRateChoice;
class TForm2;
class TForm3;

// The main window: the video and frame-rate choice, the hand-off button, the menu, and the hidden
// carriers between handlers (the settings list, the settings path in Edit3, the refresh trigger
// Button4). Its controls are public so that the other windows can reach them, as they do through
// the window references.
class TForm1 : public QMainWindow, public Ui::TForm1, public SettingsHost
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The other two windows, children of this one, each made when it is first needed: most runs
    // open neither. The settings dialog is made with every caption a language has set on it, and
    // both with the accessible texts of the current language.
    TForm2 *settingsDialog();
    TForm3 *aboutWindow();

    // The settings list: the lines of the settings file as last loaded.
    SettingsList Memo1{QStringList{QStringLiteral("Memo1")}};

    // Process-wide strings, empty at start.
    QString StartDir;
    QString SettingsPath;
    QString ScriptDir;
    QString ScriptBaseName;
    QString ScriptPath;
    QString LanguageCode;

    // The filter of the video file-open dialog, English in both languages.
    const QString OpenDialog1Filter = QStringLiteral(
        "Common video formats|*.asf; *.avi; *.mpg; *.mpeg; *.mpv; *.mp4; *.dvx; *.wmv|All|*.*");

    // What the settings dialog reads and calls: Memo1, LanguageCode, the path in Edit3 and a
    // click of Button4.
    SettingsList &settingsList() override { return Memo1; }
    QString languageCode() const override { return LanguageCode; }
    QString settingsFilePath() const override { return Edit3->text(); }
    void refreshSettings() override { Button4->click(); }

    // Sets LanguageCode, Qt's own texts and the texts of `rows` (captions, accessible names and
    // descriptions) in that language, row by row; line 13 of the settings list receives the code
    // before row `languageLineBeforeRow`. A dialog not yet made gets its texts when it is made.
    void applyLanguage(const QList<CaptionRow> &rows, qsizetype languageLineBeforeRow,
                       const QString &languageCode);

public slots:
    // Start-up and windows.
    void FormCreate();
    void Einstellungen2Click();
    void ber1Click();

    // The settings refresh: writes the default file when there is none, loads the file, applies
    // the stored frame rate and language.
    void Button3Click();

    // Video and frame-rate choice. The open command's steps, which a video chosen in another way
    // goes through too: removing the last script when the settings ask for it, and taking the
    // chosen file (Edit1, the script's name and directory).
    void SpeedButton1Click();
    void deleteLastScriptWhenAsked();
    void chooseVideo(const QString &path);
    void RadioButton1Click();
    void Edit1Change();

    // The hand-off: writes the script and starts VirtualDub.
    void SpeedButton2Click();

    // Language commands.
    void English1Click();
    void Deutsch1Click();

    // Exit.
    void Beenden1Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The open command with the choice of the video left to `askForVideo` (the file dialog, or
    // a file dropped onto the window): removes the last script when the settings ask for it,
    // takes the chosen file, then hands off when AutoStart says so.
    void openVideo(const std::function<std::optional<QString>()> &askForVideo);
    void FormClose();
    void runFirstRefresh();
    // The language the windows' texts are in: the designed German until a language is applied.
    QString textLanguage() const;

    // The script the last hand-off wrote, and its bytes: only a file that still holds exactly
    // these is removed, never one the hand-off could not write or the user has changed since.
    struct WrittenScript
    {
        QString path;
        QByteArray bytes;
    };
    std::optional<WrittenScript> m_lastScript;
    void deleteLastScript();

    FrameRateChoice *m_frameRates = nullptr;
    bool m_firstRefreshDone = false;

    TForm2 *m_settingsDialog = nullptr;
    TForm3 *m_aboutWindow = nullptr;
    // The last caption a language has set on each control of the settings dialog, by control
    // name, for the dialog to be made with.
    QHash<QByteArray, QString> m_settingsDialogCaptions;
};

// Sets the visible caption of a control: a menu's title, an action's or button's text, a group
// box's title, or a window's title when the object is the window itself.
void setCaption(QObject *control, const QString &text);

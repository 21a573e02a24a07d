// The main window's video and frame-rate choice, the hand-off and the exit.
#include "ui/MainWindow.h"

#include "core/HandoffMessages.h"
#include "core/Script.h"
#include "platform/Platform.h"
#include "platform/SystemPaths.h"
#include "ui/FrameRateChoice.h"

#include <QApplication>
#include <QFileInfo>

namespace {

void showHandoffMessage(QWidget *owner, HandoffMessage message, const QString &languageCode,
                        const QString &scriptPath = {})
{
    if (const std::optional<MessageBoxText> box = handoffMessage(message, languageCode, scriptPath))
        platform().messageBox(owner, box->text, box->caption);
}

} // namespace

void TForm1::SpeedButton1Click()
{
    if (Memo1.line(SettingsLine::ScriptDelete) == SettingsToken::True
        && platform().fileExists(ScriptPath))
        platform().deleteFile(ScriptPath);

    Edit1->clear();
    if (const std::optional<QString> chosen = platform().openFile(this, OpenDialog1Filter)) {
        Edit1->setText(*chosen);
        const ScriptName name = scriptNameForVideo(*chosen, pathSeparators());
        ScriptBaseName = name.baseName;
        ScriptDir = name.directory;
    }

    // A cancelled choice hands off all the same; the hand-off then finds no video.
    if (Memo1.line(SettingsLine::AutoStart) == SettingsToken::True)
        SpeedButton2->click();
}

void TForm1::RadioButton1Click()
{
    m_frameRates->syncRateEdit();
}

void TForm1::Edit1Change()
{
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::WindowText));
    Edit1->setPalette(palette);
}

void TForm1::SpeedButton2Click()
{
    // A missing AviSynth is only a warning; the hand-off goes on.
    if (Memo1.line(SettingsLine::AviSynthCheck) == SettingsToken::True
        && !hasAviSynthLibrary(platform().systemDirectory()))
        showHandoffMessage(this, HandoffMessage::AviSynthMissing, LanguageCode);

    const QString forward = Memo1.line(SettingsLine::ScriptForward);
    const QString virtualDub = Memo1.line(SettingsLine::VirtualDubPath);
    if (forward == SettingsToken::True && !platform().fileExists(virtualDub)) {
        showHandoffMessage(this, HandoffMessage::VirtualDubMissing, LanguageCode);
        return;
    }

    const QString video = Edit1->text();
    if (!platform().fileExists(video)) {
        showHandoffMessage(this, HandoffMessage::VideoMissing, LanguageCode);
        return;
    }
    if (!fitsIntoScriptString(video)) {
        showHandoffMessage(this, HandoffMessage::QuoteInVideoPath, LanguageCode);
        return;
    }

    // AviSynth reads the video path, under Wine too, so it gets the path in Windows form.
    const QString line =
        scriptLine(m_frameRates->checkedRate(), windowsFormPath(video), Edit2->text());

    const ScriptName name =
        scriptNameAtTarget({ScriptBaseName, ScriptDir}, Memo1.line(SettingsLine::ScriptTarget));
    ScriptBaseName = name.baseName;
    ScriptDir = name.directory;
    const QString scriptPath = scriptPathFor(name);

    // A chosen .avs file would be replaced by its own script, and later deleted as the script.
    if (QFileInfo(platform().nativePath(scriptPath)) == QFileInfo(platform().nativePath(video))) {
        showHandoffMessage(this, HandoffMessage::ScriptWouldReplaceVideo, LanguageCode);
        return;
    }
    ScriptPath = scriptPath;

    const QString error = saveScript(platform().nativePath(ScriptPath), ansiText(line), ScriptPath);
    if (!error.isEmpty()) {
        platform().errorBox(this, error);
        return;
    }

    if (forward == SettingsToken::False)
        showHandoffMessage(this, HandoffMessage::ScriptWritten, LanguageCode, ScriptPath);
    if (forward == SettingsToken::True
        && !platform().startProgram(virtualDub, ScriptPath, StartDir))
        platform().errorBox(this, startFailureText(virtualDub));
}

void TForm1::Beenden1Click()
{
    close();
}

void TForm1::FormClose()
{
    // The script note promised to keep the script when VirtualDub was not to be started.
    if (Memo1.line(SettingsLine::ScriptDelete) != SettingsToken::True)
        return;
    if (Memo1.line(SettingsLine::ScriptForward) == SettingsToken::False)
        return;
    platform().deleteFile(ScriptPath);
}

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
                        const QStringList &details = {})
{
    if (const std::optional<MessageBoxText> box = handoffMessage(message, languageCode, details))
        platform().messageBox(owner, box->text, box->caption);
}

// Why the script may not be written at `scriptPath`; nothing when it may. The first reason is a
// chosen .avs file: the video at `videoPath` itself.
std::optional<HandoffMessage> reasonNotToWrite(const QString &scriptPath, const QString &videoPath)
{
    const QString nativeScript = platform().nativePath(scriptPath);
    // A chosen .avs file would be replaced by its own script, and later deleted as the script.
    if (QFileInfo(nativeScript) == QFileInfo(platform().nativePath(videoPath)))
        return HandoffMessage::ScriptWouldReplaceVideo;
    if (!windowsReadsSameFile(scriptPath))
        return HandoffMessage::ScriptPathReadOtherwise;
    switch (scriptPlace(nativeScript)) {
    case ScriptPlace::Free:
    case ScriptPlace::OurScript:
        return std::nullopt;
    case ScriptPlace::UsersFile:
        return HandoffMessage::ScriptPlaceHoldsUsersFile;
    case ScriptPlace::NotAPlainFile:
        return HandoffMessage::ScriptPlaceNotAPlainFile;
    }
    return std::nullopt;
}

} // namespace

void TForm1::SpeedButton1Click()
{
    openVideo([this] { return platform().openFile(this, OpenDialog1Filter); });
}

void TForm1::openVideo(const std::function<std::optional<QString>()> &askForVideo)
{
    deleteLastScriptWhenAsked();

    Edit1->clear();
    if (const std::optional<QString> chosen = askForVideo())
        chooseVideo(*chosen);

    // A cancelled choice hands off all the same; the hand-off then finds no video.
    if (Memo1.line(SettingsLine::AutoStart) == SettingsToken::True)
        SpeedButton2->click();
}

void TForm1::deleteLastScriptWhenAsked()
{
    if (Memo1.line(SettingsLine::ScriptDelete) == SettingsToken::True)
        deleteLastScript();
}

void TForm1::chooseVideo(const QString &path)
{
    Edit1->setText(path);
    const ScriptName name = scriptNameForVideo(path, pathSeparators());
    ScriptBaseName = name.baseName;
    ScriptDir = name.directory;
}

void TForm1::deleteLastScript()
{
    if (!m_lastScript)
        return;
    if (holdsExactly(platform().nativePath(m_lastScript->path), m_lastScript->bytes)
        && platform().deleteFile(m_lastScript->path))
        m_lastScript.reset();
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
    // A missing AviSynth is only a warning; the hand-off goes on. A 32-bit AviSynth, which a
    // 32-bit VirtualDub loads, lives in the system directory of 32-bit programs.
    if (Memo1.line(SettingsLine::AviSynthCheck) == SettingsToken::True
        && !hasAviSynthLibrary(platform().systemDirectory())
        && !hasAviSynthLibrary(platform().wow64SystemDirectory()))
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
    switch (scriptStringFault(video)) {
    case ScriptStringFault::None:
        break;
    case ScriptStringFault::DoubleQuote:
        showHandoffMessage(this, HandoffMessage::QuoteInVideoPath, LanguageCode);
        return;
    case ScriptStringFault::ControlCharacter:
        showHandoffMessage(this, HandoffMessage::ControlCharacterInVideoPath, LanguageCode);
        return;
    }
    const FrameRate rate = m_frameRates->checkedRate();
    if (rate == FrameRate::Free && holdsControlCharacter(Edit2->text())) {
        showHandoffMessage(this, HandoffMessage::ControlCharacterInFrameRate, LanguageCode);
        return;
    }
    if (!windowsReadsSameFile(video)) {
        showHandoffMessage(this, HandoffMessage::VideoPathReadOtherwise, LanguageCode, {video});
        return;
    }

    // AviSynth reads the video path, under Wine too, so it gets the path in Windows form, and
    // the script in the code page it reads.
    const AnsiText line = ansiText(scriptLine(rate, windowsFormPath(video), Edit2->text()));
    if (!line.unfitCharacter.isEmpty()) {
        showHandoffMessage(this, HandoffMessage::CharacterOutsideCodePage, LanguageCode,
                           {line.unfitCharacter, QString::number(line.codePage),
                            codePointName(line.unfitCharacter)});
        return;
    }

    const ScriptName name =
        scriptNameAtTarget({ScriptBaseName, ScriptDir}, Memo1.line(SettingsLine::ScriptTarget));
    ScriptBaseName = name.baseName;
    ScriptDir = name.directory;
    const QString scriptPath = scriptPathFor(name);

    // Nothing but a script of this program's own is ever replaced.
    if (const std::optional<HandoffMessage> reason = reasonNotToWrite(scriptPath, video)) {
        showHandoffMessage(this, *reason, LanguageCode, {scriptPath});
        return;
    }

    // A script that could not be written leaves nothing to remove later.
    ScriptPath = scriptPath;
    m_lastScript.reset();
    const QString error = saveScript(platform().nativePath(ScriptPath), line.bytes, ScriptPath);
    if (!error.isEmpty()) {
        platform().errorBox(this, error);
        return;
    }
    m_lastScript = WrittenScript{ScriptPath, scriptFileBytes(line.bytes)};

    if (forward == SettingsToken::False)
        showHandoffMessage(this, HandoffMessage::ScriptWritten, LanguageCode, {ScriptPath});
    if (forward == SettingsToken::True) {
        const QString failure = platform().startProgram(virtualDub, ScriptPath, StartDir);
        if (!failure.isEmpty())
            platform().errorBox(this, startFailureText(virtualDub, failure));
    }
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
    deleteLastScript();
}

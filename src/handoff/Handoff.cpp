#include "handoff/Handoff.h"

#include "core/Files.h"
#include "core/SettingsList.h"
#include "platform/System.h"

#include <QFileInfo>

#include <algorithm>

namespace {

HandoffNotice message(HandoffMessage message, const QStringList &details = {})
{
    return {message, details, {}};
}

HandoffNotice error(const QString &text)
{
    return {{}, {}, text};
}

// Why the script may not be written at `scriptPath`; nothing when it may. The first reason is a
// chosen .avs file: the video at `videoPath` itself.
std::optional<HandoffMessage> reasonNotToWrite(const QString &scriptPath, const FilePlace &place,
                                               const QString &videoPath, const System &system)
{
    const QString nativeScript = system.nativePath(scriptPath, LastName::AsGiven);
    // A chosen .avs file would be replaced by its own script, and later deleted as the script.
    if (QFileInfo(nativeScript) == QFileInfo(system.nativePath(videoPath)))
        return HandoffMessage::ScriptWouldReplaceVideo;
    if (!system.windowsReadsSameFile(scriptPath, LastName::AsGiven))
        return HandoffMessage::ScriptPathReadOtherwise;
    switch (scriptPlace(place)) {
    case ScriptPlace::Free:
    case ScriptPlace::OurScript:
        return std::nullopt;
    case ScriptPlace::UsersFile:
        return HandoffMessage::ScriptPlaceHoldsUsersFile;
    case ScriptPlace::NotAPlainFile:
        return HandoffMessage::ScriptPlaceNotAPlainFile;
    case ScriptPlace::WriteProtected:
        return HandoffMessage::ScriptPlaceWriteProtected;
    }
    return std::nullopt;
}

// A path with a name that was not valid UTF-8: Qt reads each such byte as U+FFFD, and so the
// path as another file's, whose name holds that character's bytes.
bool holdsUndecodableName(const QString &path)
{
    return path.contains(QChar::ReplacementCharacter);
}

// The first of `paths` that Wine, reading names in the character set of a locale other than
// UTF-8, would read as another name; nothing where Wine reads names as Qt gives them.
std::optional<HandoffNotice> legacyNameFault(const QStringList &paths, const System &system)
{
    const QString locale = system.legacyNameLocale();
    if (locale.isEmpty())
        return std::nullopt;
    for (const QString &path : paths) {
        if (std::any_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() >= 0x80; }))
            return message(HandoffMessage::NameInLegacyCharacters, {path, locale});
    }
    return std::nullopt;
}

// Why the video cannot go into the script; nothing when it can.
std::optional<HandoffNotice> videoFault(const HandoffRequest &request, const System &system)
{
    if (holdsUndecodableName(request.video))
        return message(HandoffMessage::UndecodableName, {request.video});
    if (!system.fileExists(request.video))
        return message(HandoffMessage::VideoMissing);
    switch (scriptStringFault(request.video)) {
    case ScriptStringFault::None:
        break;
    case ScriptStringFault::DoubleQuote:
        return message(HandoffMessage::QuoteInVideoPath);
    case ScriptStringFault::ControlCharacter:
        return message(HandoffMessage::ControlCharacterInVideoPath);
    }
    if (request.rate == FrameRate::Other && holdsControlCharacter(request.otherRate))
        return message(HandoffMessage::ControlCharacterInFrameRate);
    if (!system.windowsReadsSameFile(request.video))
        return message(HandoffMessage::VideoPathReadOtherwise, {request.video});
    return std::nullopt;
}

} // namespace

void Handoff::takeVideo(const QString &videoPath, const System &system)
{
    m_name = scriptNameForVideo(videoPath, system.pathSeparators());
}

std::optional<HandoffNotice> Handoff::aviSynthWarning(const SettingsList &settings,
                                                      const System &system) const
{
    // A 32-bit AviSynth, which a 32-bit VirtualDub loads, lives in the system directory of 32-bit
    // programs.
    if (settings.holds(Setting::AviSynthCheck, SettingsToken::True)
        && !system.hasAviSynthLibrary(system.systemDirectory())
        && !system.hasAviSynthLibrary(system.wow64SystemDirectory()))
        return message(HandoffMessage::AviSynthMissing);
    return std::nullopt;
}

std::optional<HandoffNotice> Handoff::handOff(const HandoffRequest &request,
                                              const SettingsList &settings, System &system)
{
    // A folder looked up in any letter case is listed once, however often its names are.
    const FolderListingsKept listings;
    if (const QString prefix = system.unusableWinePrefix(); !prefix.isEmpty())
        return message(HandoffMessage::UnusableWinePrefix, {prefix});
    const QString forward = settings.value(Setting::ScriptForward);
    const QString virtualDub = settings.value(Setting::VirtualDubPath);
    if (forward == SettingsToken::True && !system.fileExists(virtualDub))
        return message(HandoffMessage::VirtualDubMissing);
    if (std::optional<HandoffNotice> fault = videoFault(request, system))
        return fault;

    // AviSynth reads the video path, under Wine too, so it gets the path in Windows form, and
    // the script in the code page it reads.
    const AnsiText line = system.ansiText(
        scriptLine(request.rate, system.windowsFormPath(request.video), request.otherRate));
    if (!line.unfitCharacter.isEmpty())
        return message(HandoffMessage::CharacterOutsideCodePage,
                       {line.unfitCharacter, QString::number(line.codePage),
                        codePointName(line.unfitCharacter)});

    m_name = scriptNameAtTarget(m_name, settings.value(Setting::ScriptTarget));
    const QString scriptPath = scriptPathFor(m_name);
    if (holdsUndecodableName(scriptPath))
        return message(HandoffMessage::UndecodableName, {scriptPath});
    if (std::optional<HandoffNotice> fault = legacyNameFault(
            {request.video, scriptPath, forward == SettingsToken::True ? virtualDub : QString()},
            system))
        return fault;

    // The script's directory is opened once: the look at the place, the write and the later
    // removal all act on it, whatever is swapped on the path meanwhile. The script is made under
    // its own name, which Wine opens before any other letter case of it.
    auto place =
        std::make_shared<const FilePlace>(system.nativePath(scriptPath, LastName::AsGiven));

    // Nothing but a script of this program's own is ever replaced.
    if (const std::optional<HandoffMessage> reason =
            reasonNotToWrite(scriptPath, *place, request.video, system))
        return message(*reason, {scriptPath});

    // A script that could not be written leaves nothing to remove later.
    m_scriptPath = scriptPath;
    m_lastScript.reset();
    const QString failure = saveScript(*place, line.bytes, scriptPath);
    if (!failure.isEmpty())
        return error(failure);
    m_lastScript = WrittenScript{scriptPath, scriptFileBytes(line.bytes), std::move(place)};

    if (forward == SettingsToken::False)
        return message(HandoffMessage::ScriptWritten, {scriptPath});
    if (forward == SettingsToken::True) {
        const QString startFailure =
            system.startProgram(virtualDub, scriptPath, request.startDirectory);
        if (!startFailure.isEmpty())
            return error(startFailureText(virtualDub, startFailure));
    }
    return std::nullopt;
}

void Handoff::removeLastScriptWhenAsked(const SettingsList &settings)
{
    if (settings.holds(Setting::ScriptDelete, SettingsToken::True))
        removeLastScript();
}

void Handoff::removeScriptAtExit(const SettingsList &settings)
{
    // The script note promised to keep the script when VirtualDub was not to be started.
    if (!settings.holds(Setting::ScriptDelete, SettingsToken::True)
        || settings.holds(Setting::ScriptForward, SettingsToken::False))
        return;
    removeLastScript();
}

void Handoff::removeLastScript()
{
    if (m_lastScript && m_lastScript->place->removeIfHolding(m_lastScript->bytes))
        m_lastScript.reset();
}

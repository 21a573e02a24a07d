#include "handoff/Handoff.h"

#include "core/SettingsList.h"
#include "core/WindowsNames.h"
#include "handoff/ScriptFile.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <QDir>
#include <QRegularExpression>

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
std::optional<HandoffNotice> reasonNotToWrite(const QString &scriptPath, const FilePlace &place,
                                              const QString &videoPath, const System &system)
{
    // A chosen .avs file would be replaced by its own script, and later deleted as the script.
    if (system.isSameFile(place.path(), system.nativePath(videoPath)))
        return message(HandoffMessage::ScriptWouldReplaceVideo, {scriptPath});
    if (!system.windowsReadsSameFile(scriptPath, LastName::AsGiven))
        return message(HandoffMessage::ScriptPathReadOtherwise, {scriptPath});
    switch (scriptPlace(place)) {
    case ScriptPlace::Free:
    case ScriptPlace::OurScript:
        return std::nullopt;
    case ScriptPlace::UsersFile:
        return message(HandoffMessage::ScriptPlaceHoldsUsersFile, {scriptPath});
    case ScriptPlace::NotAPlainFile:
        return message(HandoffMessage::ScriptPlaceNotAPlainFile, {scriptPath});
    case ScriptPlace::WriteProtected:
        return message(HandoffMessage::ScriptPlaceWriteProtected, {scriptPath});
    case ScriptPlace::BehindForeignLink:
        return message(HandoffMessage::ScriptBehindForeignLink,
                       {scriptPath, place.look().foreignOwner});
    }
    return std::nullopt;
}

// The note for a path that Windows programs, which open at most LongestWindowsPath characters,
// cannot open; nothing for one they can.
std::optional<HandoffNotice> windowsLengthFault(const QString &windowsPath)
{
    if (windowsPath.size() <= LongestWindowsPath)
        return std::nullopt;
    return message(
        HandoffMessage::PathTooLongForWindows,
        {windowsPath, QString::number(windowsPath.size()), QString::number(LongestWindowsPath)});
}

// Why Wine could not start in its prefix; nothing where it can.
std::optional<HandoffNotice> winePrefixFault(const System &system)
{
    if (const QString prefix = system.unusableWinePrefix(); !prefix.isEmpty())
        return message(HandoffMessage::UnusableWinePrefix, {prefix});
    if (const std::optional<ForeignWinePrefix> foreign = system.foreignWinePrefix())
        return message(HandoffMessage::WinePrefixOfAnotherUser, {foreign->path, foreign->owner});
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

// A video path typed without the folders in front of it (a relative one) names a file in the
// working directory, where the check for the video finds it: the script goes beside it, and
// AviSynth gets its whole path. A drive path stays as it is, and so do "." and "..", which only
// the system may resolve (a link may stand before them).
QString absoluteVideoPath(const QString &path, const System &system)
{
    static const QRegularExpression drivePath(QStringLiteral("\\A[A-Za-z]:"));
    if (path.isEmpty() || QDir::isAbsolutePath(path) || drivePath.match(path).hasMatch())
        return path;
    return QDir::toNativeSeparators(QDir(system.workingDirectory()).absoluteFilePath(path));
}

} // namespace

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

std::optional<HandoffNotice> Handoff::handOff(const HandoffRequest &given,
                                              const SettingsList &settings, System &system)
{
    HandoffRequest request = given;
    request.video = absoluteVideoPath(given.video, system);
    // A folder looked up in any letter case is listed once, however often its names are.
    const std::unique_ptr<FolderListingsKept> listings = system.keepFolderListings();
    if (std::optional<HandoffNotice> fault = winePrefixFault(system))
        return fault;
    const QString forward = settings.value(Setting::ScriptForward);
    const QString virtualDub = settings.value(Setting::VirtualDubPath);
    if (forward == SettingsToken::True && !system.fileExists(virtualDub))
        return message(HandoffMessage::VirtualDubMissing);
    if (std::optional<HandoffNotice> fault = videoFault(request, system))
        return fault;

    // AviSynth reads the video path, under Wine too, so it gets the path in Windows form, and
    // the script in the code page it reads.
    const QString windowsVideo = system.windowsFormPath(request.video);
    if (std::optional<HandoffNotice> fault = windowsLengthFault(windowsVideo))
        return fault;
    const AnsiText line =
        system.ansiText(scriptLine(request.rate, windowsVideo, request.otherRate));
    if (!line.unfitCharacter.isEmpty())
        return message(HandoffMessage::CharacterOutsideCodePage,
                       {line.unfitCharacter, QString::number(line.codePage),
                        codePointName(line.unfitCharacter)});

    // The script is named after the video in the box, whether it was chosen or typed there.
    const QString scriptPath =
        scriptPathFor(scriptNameAtTarget(scriptNameForVideo(request.video, system.pathSeparators()),
                                         settings.value(Setting::ScriptTarget)));
    if (holdsUndecodableName(scriptPath))
        return message(HandoffMessage::UndecodableName, {scriptPath});
    if (std::optional<HandoffNotice> fault = legacyNameFault(
            {request.video, scriptPath, forward == SettingsToken::True ? virtualDub : QString()},
            system))
        return fault;
    // VirtualDub opens the script by its path in Windows form.
    if (std::optional<HandoffNotice> fault = windowsLengthFault(system.windowsFormPath(scriptPath)))
        return fault;

    // The script's directory is opened once: the look at the place, the write and the later
    // removal all act on it, whatever is swapped on the path meanwhile. The script is made under
    // its own name, which Wine opens before any other letter case of it.
    std::shared_ptr<const FilePlace> place = system.placeOfNewFile(scriptPath);

    // Nothing but a script of this program's own is ever replaced.
    if (std::optional<HandoffNotice> reason =
            reasonNotToWrite(scriptPath, *place, request.video, system))
        return reason;

    // A script that could not be written leaves nothing to remove later.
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

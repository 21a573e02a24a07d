#pragma once

#include "core/HandoffMessages.h"
#include "core/Script.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class FilePlace;
class SettingsList;
class System;

// What the window gathers for a hand-off from its controls.
struct HandoffRequest
{
    QString video;          // the path in the video box
    FrameRate rate;         // the checked frame-rate button
    QString otherRate;      // the other-rate box's text, used for the other rate only
    QString startDirectory; // VirtualDub's working directory
};

// What the window shows after a step of the hand-off: a message box in the interface's language,
// or, when `error` is not empty, the error box with that text.
struct HandoffNotice
{
    HandoffMessage message = HandoffMessage::AviSynthMissing;
    QStringList details;
    QString error;
};

// The program's main job, without any window: the script's name and directory as the video in the
// box gives them, the checks before anything is written, the script in the code page AviSynth
// reads, the start of VirtualDub, and the removal of the last script, which only ever touches a
// file that still holds exactly what this object wrote. The settings are read at each step, as
// they are when the step runs.
class Handoff
{
public:
    // The first step of a hand-off: the warning that AviSynth is missing, when the settings ask
    // for the check. Only a warning; the hand-off goes on.
    std::optional<HandoffNotice> aviSynthWarning(const SettingsList &settings,
                                                 const System &system) const;

    // The hand-off itself: checks the settings and the request, writes the script, starts
    // VirtualDub or notes where the script is. Returns what to show, or nothing when all went
    // well and there is nothing to say.
    std::optional<HandoffNotice> handOff(const HandoffRequest &given, const SettingsList &settings,
                                         System &system);

    // Removes the last script when the settings ask for scripts to be deleted: before the open
    // command chooses another video.
    void removeLastScriptWhenAsked(const SettingsList &settings);

    // Removes the last script when the window closes, unless the settings keep scripts, or the
    // note promised to keep it because VirtualDub was not to be started.
    void removeScriptAtExit(const SettingsList &settings);

private:
    friend class HandoffProbe; // the tests' look at the state

    void removeLastScript();

    // The script the last hand-off wrote, its bytes and its place as the hand-off opened it:
    // only a file that still holds exactly these is removed, from the directory it was written
    // to, never one the hand-off could not write or the user has changed since.
    struct WrittenScript
    {
        QString path;
        QByteArray bytes;
        std::shared_ptr<const FilePlace> place;
    };
    std::optional<WrittenScript> m_lastScript;
};

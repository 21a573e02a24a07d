#pragma once

#include "platform/ProgramStart.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"

#include <QString>

#include <memory>
#include <optional>

class FilePlace;

// What the program needs of the system it runs on, without any window: the system directories,
// paths as this system and as Windows programs read them, the code page of scripts, files, and
// starting a program. On Linux, where VirtualDub and AviSynth run under Wine, the Windows side is
// the Wine prefix's. Every step of the hand-off that depends on the system reaches it through
// here, so that tests can answer in its place; the default implementation is the real system.
// The files of the hand-off are reached through the places opened here (Files.h).
//
// Paths handed in are in the program's own form: on Windows plain Windows paths; elsewhere native
// paths, or drive paths such as "C:\x" that are resolved through the Wine prefix (see
// nativePath()).
class System
{
public:
    virtual ~System();

    // Starts a program detached, without waiting for it. Returns why it could not be started (a
    // sentence for the error box), or an empty text when it started; the caller reports it.
    virtual QString startProgram(const QString &program, const QString &argument,
                                 const QString &workingDirectory);

    // The Windows system directory (on Linux: the Wine prefix's system32).
    virtual QString systemDirectory() const;

    // The system directory of 32-bit programs on a 64-bit Windows, SysWOW64 (on Linux: the Wine
    // prefix's syswow64); empty where there is none.
    virtual QString wow64SystemDirectory() const;

    // Whether `directory` holds AviSynth's library.
    virtual bool hasAviSynthLibrary(const QString &directory) const;

    // True for an existing file that is not a directory.
    virtual bool fileExists(const QString &path) const;

    // Whether two native paths reach the same file.
    virtual bool isSameFile(const QString &nativePath, const QString &otherNativePath) const;

    // The directory a relative path is taken from: the process's working directory.
    virtual QString workingDirectory() const;

    // The place of a file this program makes at `path`, under the name as given (see
    // LastName::AsGiven): its directory opened once, so that every later step on the file acts
    // on that directory.
    virtual std::shared_ptr<const FilePlace> placeOfNewFile(const QString &path) const;

    // Keeps each folder listing that the lookup of names in any letter case makes while the
    // object returned lives (see FolderListingsKept in SystemPaths.h).
    virtual std::unique_ptr<FolderListingsKept> keepFolderListings() const;

    // The path as this system's file functions need it; see nativeFilePath() in SystemPaths.h.
    virtual QString nativePath(const QString &path, LastName lastName = LastName::AnyCase) const;

    // The path as Windows programs read it; see windowsFormPath() in SystemPaths.h.
    virtual QString windowsFormPath(const QString &path) const;

    // Whether Windows programs read the very file this system reaches at the path; see
    // windowsReadsSameFile() in SystemPaths.h.
    virtual bool windowsReadsSameFile(const QString &path,
                                      LastName lastName = LastName::AnyCase) const;

    // Text in the code page Windows programs read it in.
    virtual AnsiText ansiText(const QString &text) const;

    // The characters after which a path's file name begins.
    virtual QString pathSeparators() const;

    // WINEPREFIX where Wine cannot use it; see unusableWinePrefix() in SystemPaths.h.
    virtual QString unusableWinePrefix() const;

    // The Wine prefix where it is another user's; see foreignWinePrefix() in SystemPaths.h.
    virtual std::optional<ForeignWinePrefix> foreignWinePrefix() const;

    // The locale of another character set than UTF-8 that Wine reads names in; see
    // legacyNameLocale() in SystemCodePage.h.
    virtual QString legacyNameLocale() const;

private:
    friend System &currentSystem();
    // The tests' recording platform puts itself here while it lives; not owned.
    friend class RecordingPlatform;
    static inline System *standIn = nullptr;
};

// The system in use: the real one unless a test has put another one in its place.
System &currentSystem();

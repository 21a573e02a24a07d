#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Paths as this system and as Windows programs read them, and the system directories: on Windows
// its own, where VirtualDub and AviSynth run under Wine the prefix's drives and folders. One
// implementation per operating system: SystemPaths_windows.cpp, SystemPaths_posix.cpp. Starting a
// program is in ProgramStart.h, the code page of scripts in SystemCodePage.h.

// The Windows system directory, where AviSynth's library is looked for.
QString systemDirectoryPath();

// Where a 64-bit Windows keeps the system libraries of 32-bit programs (SysWOW64), and so a
// 32-bit AviSynth, which a 32-bit VirtualDub loads; under Wine the prefix's syswow64. Empty on a
// Windows that has no such directory (a 32-bit one).
QString wow64SystemDirectoryPath();

// Whether `directory` holds AviSynth's library. An empty directory holds nothing.
bool hasAviSynthLibrary(const QString &directory);

// How the last name of a drive path is taken under Wine, where it does not exist as given.
enum class LastName {
    // Looked up in other letter cases, as Wine looks up a file it opens: an existing file.
    AnyCase,
    // As given: a file this program makes. Wine opens a name that exists as given before it looks
    // at other letter cases, so a file made under that very name is the one Windows programs
    // read; its folder need not be looked through, however many entries it has.
    AsGiven,
};

// A path of the program's own form as this system's file functions need it. Under Wine a drive
// path is read the way Wine reads it: "." and ".." are taken away by name, never above the
// drive's root, and each name that exists in another letter case is taken in that case (the last
// one as `lastName` says).
QString nativeFilePath(const QString &path, LastName lastName = LastName::AnyCase);

// A path as Windows programs (VirtualDub, AviSynth) must read it. Under Wine a native absolute
// path goes over under the drive whose link in the prefix's dosdevices reaches it (the longest
// match, as Wine finds it); empty when no drive reaches it.
QString windowsFormPath(const QString &path);

// True when Windows programs, given windowsFormPath(path), read the very file that this system's
// file functions reach at nativeFilePath(path). Never where Windows changes a name: a name ending
// in a dot or a space, a device name in the last place (see windowsKeepsNames()). Under Wine,
// besides, not a drive path with a name that matches several entries in other letter cases, and
// not another path that holds a ".." (Windows takes away the name before it, this system goes up
// from where a link leads), a backslash (a separator for Windows, a letter here) or a NUL (where
// this system's file functions end the path), begins with a drive letter and no separator (a path
// relative to that drive's current directory) or that no drive of the prefix reaches.
// `lastName` as for nativeFilePath().
bool windowsReadsSameFile(const QString &path, LastName lastName = LastName::AnyCase);

// The characters after which a path's file name begins.
QString pathSeparators();

// WINEPREFIX where Wine cannot use it as its prefix: a relative path, a file, or a path below a
// file. Empty where it can, where it is not set, and on Windows.
QString unusableWinePrefix();

// The Wine prefix (WINEPREFIX, else ~/.wine) and its owner's name, where it exists and belongs to
// another user than the one running the program: Wine refuses to start in a prefix that is not
// the user's own. Nothing where it is the user's or does not exist yet (Wine makes it), and on
// Windows.
struct ForeignWinePrefix
{
    QString path;
    QString owner;
};
std::optional<ForeignWinePrefix> foreignWinePrefix();

// While an object of this class lives (a hand-off), each folder that the lookup of names in any
// letter case needs is listed at most once: a folder of many entries costs one listing, however
// often its names are looked up. Objects within its life share its listings.
class FolderListingsKept
{
public:
    FolderListingsKept();
    ~FolderListingsKept();
    FolderListingsKept(const FolderListingsKept &) = delete;
    FolderListingsKept &operator=(const FolderListingsKept &) = delete;

private:
    bool m_outermost;
};

#include "platform/SystemPaths.h"

#include "platform/WineCaseLookup_posix.h"

#include "core/WindowsNames.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

// Here "Windows" is the Wine prefix: $WINEPREFIX, else ~/.wine.

namespace {

QString winePrefix()
{
    const QString configured = qEnvironmentVariable("WINEPREFIX");
    return QDir::cleanPath(configured.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine")
                                                : configured);
}

// A drive path's letter (in lower case) and the rest of it, with forward slashes.
struct DrivePath
{
    QChar drive;
    QString rest;
};

// "C:\x", "c:/x" or "C:" as its drive and rest; nothing for any other path.
std::optional<DrivePath> splitDrivePath(const QString &path)
{
    // Any character may follow the separator, line ends too.
    static const QRegularExpression drivePath(QStringLiteral(R"(\A([A-Za-z]):([\\/].*)?\z)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = drivePath.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return DrivePath{match.captured(1).at(0).toLower(), match.captured(2).replace(u'\\', u'/')};
}

// The names in the rest of a drive path as Windows reads them: empty names and "." drop out, and
// ".." takes back the name before it, but never goes above the drive's root.
QStringList windowsNames(const QString &rest)
{
    QStringList names;
    for (const QString &name : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            if (!names.isEmpty())
                names.removeLast();
            continue;
        }
        names << name;
    }
    return names;
}

// A directory as the file system knows it, whichever path leads to it: device and inode.
using DirectoryIdentity = std::pair<dev_t, ino_t>;

std::optional<DirectoryIdentity> directoryIdentity(const QByteArray &path)
{
    struct stat status = {};
    if (::stat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return DirectoryIdentity{status.st_dev, status.st_ino};
}

struct DriveRoot
{
    QChar letter;
    DirectoryIdentity directory;
};

// Wine's drives in the prefix, from a: to z:: the links "a:" to "z:" in its dosdevices that lead
// to a directory. The folder is listed once and only the drive links in it are followed: a prefix
// holds two or three of them, beside its serial and parallel ports. A prefix that Wine has not
// made yet gets Wine's drives when it is: C: and Z: for the root.
std::vector<DriveRoot> driveRoots(const QString &prefix)
{
    const QByteArray dosDevices = QFile::encodeName(prefix + QStringLiteral("/dosdevices/"));
    std::array<std::optional<DirectoryIdentity>, 26> byLetter;
    if (DIR *folder = ::opendir(dosDevices.constData())) {
        while (const dirent *entry = ::readdir(folder)) {
            const char *name = entry->d_name;
            if (name[0] >= 'a' && name[0] <= 'z' && name[1] == ':' && name[2] == '\0')
                byLetter[std::size_t(name[0] - 'a')] = directoryIdentity(dosDevices + name);
        }
        ::closedir(folder);
    } else if (errno == ENOENT || errno == ENOTDIR) {
        byLetter['c' - 'a'] =
            directoryIdentity(QFile::encodeName(prefix + QStringLiteral("/drive_c")));
        byLetter['z' - 'a'] = directoryIdentity("/");
    } else {
        // A folder this user may go through but not list: each drive's link by its name.
        for (char letter = 'a'; letter <= 'z'; ++letter)
            byLetter[std::size_t(letter - 'a')] = directoryIdentity(dosDevices + letter + ':');
    }
    std::vector<DriveRoot> roots;
    for (std::size_t i = 0; i < byLetter.size(); ++i) {
        if (byLetter[i])
            roots.push_back({QChar(char16_t(u'a' + i)), *byLetter[i]});
    }
    return roots;
}

// The drive through which Wine reaches `nativePath`, as Wine finds it: the longest leading part
// of the path that is the very directory a drive's link in the prefix's dosdevices leads to, the
// first such drive from a: to z:. The letter and the rest of the path below that directory;
// nothing when no drive reaches the path.
std::optional<std::pair<QChar, QString>> driveReaching(const QString &nativePath)
{
    const std::vector<DriveRoot> roots = driveRoots(winePrefix());
    // The leading parts from the root down, for as long as they are directories: nothing below a
    // missing part or a file exists. The root's part ends after its slash, every other one before
    // the slash that follows it.
    const QString clean = QDir::cleanPath(nativePath);
    std::optional<std::pair<QChar, QString>> reached;
    for (qsizetype end = 1;;) {
        const std::optional<DirectoryIdentity> part =
            directoryIdentity(QFile::encodeName(clean.left(end)));
        if (!part)
            break;
        const auto root = std::find_if(roots.cbegin(), roots.cend(), [&](const DriveRoot &drive) {
            return drive.directory == *part;
        });
        if (root != roots.cend())
            reached = std::pair{root->letter, clean.mid(end == 1 ? 1 : end + 1)};
        if (end >= clean.size())
            break;
        end = clean.indexOf(u'/', end == 1 ? 1 : end + 1);
        if (end < 0)
            end = clean.size();
    }
    return reached;
}

} // namespace

QString unusableWinePrefix()
{
    const QString configured = qEnvironmentVariable("WINEPREFIX");
    if (configured.isEmpty())
        return {};
    if (!configured.startsWith(u'/'))
        return configured;
    // A file, or a path below one: Wine can neither make nor open a folder there.
    struct stat status = {};
    if (::stat(QFile::encodeName(configured).constData(), &status) == 0 ? !S_ISDIR(status.st_mode)
                                                                        : errno == ENOTDIR)
        return configured;
    return {};
}

std::optional<ForeignWinePrefix> foreignWinePrefix()
{
    // Wine looks at the prefix behind any link and compares its owner with the real user, root
    // not excepted.
    const QString prefix = winePrefix();
    struct stat status = {};
    if (::stat(QFile::encodeName(prefix).constData(), &status) != 0 || status.st_uid == ::getuid())
        return std::nullopt;
    return ForeignWinePrefix{prefix, userName(status.st_uid)};
}

QString systemDirectoryPath()
{
    return resolvedBelow(winePrefix(), {QStringLiteral("drive_c"), QStringLiteral("windows"),
                                        QStringLiteral("system32")})
        .path;
}

QString wow64SystemDirectoryPath()
{
    return resolvedBelow(winePrefix(), {QStringLiteral("drive_c"), QStringLiteral("windows"),
                                        QStringLiteral("syswow64")})
        .path;
}

bool hasAviSynthLibrary(const QString &directory)
{
    if (directory.isEmpty())
        return false;
    // Installers write the name in various letter cases.
    const QStringList all = QDir(nativeFilePath(directory)).entryList(QDir::Files | QDir::Hidden);
    return std::any_of(all.cbegin(), all.cend(), [](const QString &name) {
        return name.compare(QStringLiteral("avisynth.dll"), Qt::CaseInsensitive) == 0;
    });
}

QString nativeFilePath(const QString &path, LastName lastName)
{
    const std::optional<DrivePath> drivePath = splitDrivePath(path);
    if (!drivePath)
        return path;
    QString native =
        resolvedBelow(winePrefix() + QStringLiteral("/dosdevices/") + drivePath->drive + u':',
                      windowsNames(drivePath->rest), lastName)
            .path;
    if (drivePath->rest.endsWith(u'/'))
        native += u'/';
    return native;
}

QString windowsFormPath(const QString &path)
{
    if (splitDrivePath(path))
        return path;
    if (!path.startsWith(u'/'))
        return QString(path).replace(u'/', u'\\');
    const std::optional<std::pair<QChar, QString>> reached = driveReaching(path);
    if (!reached)
        return {};
    QString windows = reached->first.toUpper() + QStringLiteral(":\\") + reached->second;
    if (path.endsWith(u'/') && !windows.endsWith(u'\\'))
        windows += u'/';
    return windows.replace(u'/', u'\\');
}

bool windowsReadsSameFile(const QString &path, LastName lastName)
{
    if (const std::optional<DrivePath> drivePath = splitDrivePath(path)) {
        // Wine takes the first of several names that differ in letter case only in the order
        // the directory lists them, which need not be the order found here, and pairs some
        // letters with other cases than Qt does.
        const ResolvedPath resolved =
            resolvedBelow(winePrefix() + QStringLiteral("/dosdevices/") + drivePath->drive + u':',
                          windowsNames(drivePath->rest), lastName);
        return !resolved.unsure && windowsKeepsNames(path);
    }
    // A NUL ends the path for this system's file functions: the folders looked at for its drive
    // would be others than the path names.
    static const QRegularExpression driveRelative(QStringLiteral("^[A-Za-z]:"));
    if (path.contains(u'\\') || driveRelative.match(path).hasMatch()
        || path.split(u'/').contains(QStringLiteral("..")) || path.contains(QChar::Null))
        return false;
    const QString windows = windowsFormPath(path);
    return !windows.isEmpty() && windowsKeepsNames(windows);
}

QString pathSeparators()
{
    return QStringLiteral("/");
}

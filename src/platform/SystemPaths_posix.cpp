#include "platform/SystemPaths.h"

#include "core/Files.h"
#include "core/WindowsNames.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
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

// A name looked up in a folder in any letter case: the entry Wine takes where there is one, and
// whether that is unsure (see existingName()).
struct CaseLookup
{
    std::optional<QString> found;
    bool unsure = false;
};

// What a FolderListingsKept keeps of a folder: its entry names, each after a byte that holds its
// length (a name has at most 255 bytes), and the names already looked up in it.
struct KeptFolder
{
    std::string names;
    QHash<QString, CaseLookup> lookups;
};

// The folders listed while a FolderListingsKept lives, by path.
QHash<QString, KeptFolder> *keptFolders = nullptr;

// The entry names of `directory` (".." and "." left out), each after a byte that holds its
// length.
std::string folderListing(const QString &directory)
{
    std::string names;
    if (DIR *folder = ::opendir(QFile::encodeName(directory).constData())) {
        while (const dirent *entry = ::readdir(folder)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            const std::size_t size = std::min<std::size_t>(std::strlen(name), 255);
            names += char(size);
            names.append(name, size);
        }
        ::closedir(folder);
    }
    return names;
}

// How an entry's name compares with a name looked up in any letter case.
enum class CaseMatch {
    None,
    Sure,     // the same letters, at most in the other case of letters that pair one to one
    Doubtful, // a match only by a letter whose cases this program and Wine may pair otherwise
};

// A letter with all its case forms folded together, as widely as any folding may take it: the
// final sigma with the sigma, the dotless and the dotted i with i, the Kelvin sign with k.
char16_t widestFolding(char16_t unit)
{
    // The dotted İ lowers to i in Unicode's simple mapping, which Qt leaves out.
    if (unit == u'\u0130')
        return u'i';
    return QChar::toCaseFolded(QChar::toLower(QChar::toUpper(unit)));
}

// Whether `a` and `b` (which fold together) are the two cases of one letter that every folding
// pairs alike: ASCII letters, and letters that are each other's upper and lower case and fold
// alike (é and É, σ and Σ). Not the final sigma, the dotless ı or the dotted İ, the Kelvin sign,
// the long s, the micro sign, the title-case letters such as ǅ (whose lower case ǆ Wine pairs
// with Ǆ alone) and their like: Wine's table pairs them otherwise than Qt does, or not at all.
bool pairsAlike(char16_t a, char16_t b)
{
    if (a < 0x80 && b < 0x80)
        return true;
    const auto upperAndLower = [](char16_t upper, char16_t lower) {
        return QChar::toUpper(lower) == upper && QChar::toLower(upper) == lower;
    };
    return (upperAndLower(a, b) || upperAndLower(b, a))
           && QChar::toCaseFolded(a) == QChar::toCaseFolded(b);
}

// Wine compares names unit by unit of UTF-16, in its own table of letter cases.
CaseMatch caseMatch(QStringView entry, QStringView name)
{
    if (entry.size() != name.size())
        return CaseMatch::None;
    CaseMatch match = CaseMatch::Sure;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t a = entry.at(i).unicode();
        const char16_t b = name.at(i).unicode();
        if (a == b)
            continue;
        if (widestFolding(a) != widestFolding(b))
            return CaseMatch::None;
        if (!pairsAlike(a, b))
            match = CaseMatch::Doubtful;
    }
    return match;
}

char asciiLower(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

bool isAscii(const char *bytes, std::size_t size)
{
    return std::all_of(bytes, bytes + size, [](char byte) { return uchar(byte) < 0x80; });
}

// How the entry `entry` (`size` bytes of UTF-8) compares with `name` in any letter case, as cheaply
// as the entry allows: most entries of a large folder differ in their length or first letter.
CaseMatch entryMatch(const char *entry, std::size_t size, const QString &name,
                     const QByteArray &nameBytes, char16_t first)
{
    // An entry has as many UTF-16 units as the name has, each from one to three bytes of UTF-8
    // (two for each half of a pair); an entry of ASCII only has one byte a unit.
    const auto units = std::size_t(name.size());
    if (size < units || size > 3 * units)
        return CaseMatch::None;
    // A first letter in ASCII folds only to ASCII, and together only with ASCII letters and a
    // few others beyond (the dotless and dotted i, the Kelvin sign, the long s): `first` is the
    // name's first letter, folded.
    if (uchar(entry[0]) < 0x80 && asciiLower(entry[0]) != first)
        return CaseMatch::None;
    const bool ascii = isAscii(entry, size);
    if (ascii && size != units)
        return CaseMatch::None;
    if (ascii && std::size_t(nameBytes.size()) == units)
        return ::strncasecmp(entry, nameBytes.constData(), size) == 0 ? CaseMatch::Sure
                                                                      : CaseMatch::None;
    return caseMatch(QFile::decodeName(QByteArray(entry, qsizetype(size))), name);
}

// Whether Wine may also take `name` for another entry's short name: Wine compares a name of the
// DOS form (eight characters, a dot, three) that does not exist as given with the short name it
// makes of each longer entry ("Program Files" may be "PROG~FBU"), and every such short name holds
// a tilde. Which entry it then takes depends on the order the directory lists them.
bool mayBeShortName(const QString &name)
{
    return name.contains(u'~');
}

// `name` (not empty) looked up in the entries `listing` (see folderListing()).
CaseLookup lookUp(const std::string &listing, const QString &name)
{
    const QByteArray nameBytes = name.toUtf8();
    const char16_t first = widestFolding(name.at(0).unicode());
    CaseLookup lookup;
    for (std::size_t at = 0; at < listing.size();) {
        const auto size = std::size_t(uchar(listing[at]));
        const char *entry = listing.data() + at + 1;
        at += size + 1;
        const CaseMatch match = entryMatch(entry, size, name, nameBytes, first);
        if (match == CaseMatch::Doubtful || (match == CaseMatch::Sure && lookup.found))
            lookup.unsure = true;
        else if (match == CaseMatch::Sure)
            lookup.found = QFile::decodeName(QByteArray(entry, qsizetype(size)));
    }
    if (lookup.found && mayBeShortName(name))
        lookup.unsure = true;
    return lookup;
}

// `name` in the directory `directory` as Wine finds it: the name itself where it exists, else
// the first entry by that name in another letter case; nothing where neither exists. The folder
// is listed only where the name itself does not exist, and once while a FolderListingsKept lives.
// `unsure` where the name itself does not exist and which entry Wine takes is not sure: several
// entries match it in other letter cases (Wine takes the first in the order the directory lists
// them), one matches only by a letter whose cases Wine may pair otherwise than this program, or
// the name may be another entry's short name (see mayBeShortName()).
CaseLookup existingName(const QString &directory, const QString &name)
{
    struct stat status = {};
    if (name.isEmpty()
        || ::lstat(QFile::encodeName(directory + u'/' + name).constData(), &status) == 0)
        return {name, false};
    CaseLookup lookup;
    if (keptFolders) {
        KeptFolder &kept = (*keptFolders)[directory];
        if (kept.names.empty() && kept.lookups.isEmpty())
            kept.names = folderListing(directory);
        const auto known = kept.lookups.constFind(name);
        lookup = known != kept.lookups.cend() ? *known : lookUp(kept.names, name);
        kept.lookups.insert(name, lookup);
    } else {
        lookup = lookUp(folderListing(directory), name);
    }
    return lookup;
}

// A path as Wine finds it, and whether Wine might take another entry for one of its names (see
// existingName()).
struct ResolvedPath
{
    QString path;
    bool unsure = false;
};

// `names` joined below `path`, each in the letter case it exists in, as far as they exist; the
// names from the first missing one on as they are given, and the last one as `lastName` says.
ResolvedPath resolvedBelow(const QString &path, const QStringList &names,
                           LastName lastName = LastName::AnyCase)
{
    ResolvedPath resolved{path};
    bool existing = true;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        const bool lookedUp = existing && (lastName == LastName::AnyCase || i + 1 < names.size());
        const CaseLookup found = lookedUp ? existingName(resolved.path, name) : CaseLookup{};
        resolved.unsure = resolved.unsure || found.unsure;
        existing = found.found.has_value();
        resolved.path += u'/' + found.found.value_or(name);
    }
    return resolved;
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

FolderListingsKept::FolderListingsKept() : m_outermost(keptFolders == nullptr)
{
    if (m_outermost)
        keptFolders = new QHash<QString, KeptFolder>;
}

FolderListingsKept::~FolderListingsKept()
{
    if (m_outermost) {
        delete keptFolders;
        keptFolders = nullptr;
    }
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

#include "platform/SystemPaths.h"

#include "core/CodePage.h"
#include "core/HandoffMessages.h"
#include "core/WindowsNames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>
#include <sys/stat.h>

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

// "C:\x", "c:/x" or "C:": the drive letter and the rest, with forward slashes.
bool splitDrivePath(const QString &path, QChar &drive, QString &rest)
{
    // Any character may follow the separator, line ends too.
    static const QRegularExpression drivePath(QStringLiteral(R"(\A([A-Za-z]):([\\/].*)?\z)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = drivePath.match(path);
    if (!match.hasMatch())
        return false;
    drive = match.captured(1).at(0).toLower();
    rest = match.captured(2);
    rest.replace(u'\\', u'/');
    return true;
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
// pairs alike: ASCII letters, and letters whose upper and lower case map one to one (é and É,
// σ and Σ). Not the final sigma, the dotless ı or the dotted İ, the Kelvin sign, the long s, the
// micro sign and their like: Wine's table pairs them otherwise than Qt does, or not at all.
bool pairsAlike(char16_t a, char16_t b)
{
    if (a < 0x80 && b < 0x80)
        return true;
    return QChar::toUpper(a) == QChar::toUpper(b) && QChar::toLower(a) == QChar::toLower(b)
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
    return lookup;
}

// `name` in the directory `directory` as Wine finds it: the name itself where it exists, else
// the first entry by that name in another letter case; nothing where neither exists. The folder
// is listed only where the name itself does not exist, and once while a FolderListingsKept lives.
// `unsure` is set where the name itself does not exist and which entry Wine takes is not sure:
// several entries match it in other letter cases (Wine takes the first in the order the
// directory lists them), or one matches only by a letter whose cases Wine may pair otherwise
// than this program.
std::optional<QString> existingName(const QString &directory, const QString &name, bool &unsure)
{
    struct stat status = {};
    if (name.isEmpty()
        || ::lstat(QFile::encodeName(directory + u'/' + name).constData(), &status) == 0)
        return name;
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
    unsure = unsure || lookup.unsure;
    return lookup.found;
}

// `names` joined below `path`, each in the letter case it exists in, as far as they exist; the
// names from the first missing one on as they are given. `unsure` tells whether Wine might take
// another entry for a name (see existingName()).
QString resolvedBelow(QString path, const QStringList &names, bool &unsure)
{
    bool existing = true;
    for (const QString &name : names) {
        std::optional<QString> found = existing ? existingName(path, name, unsure) : std::nullopt;
        existing = found.has_value();
        path += u'/' + found.value_or(name);
    }
    return path;
}

QString resolvedBelow(const QString &path, const QStringList &names)
{
    bool unsure = false;
    return resolvedBelow(path, names, unsure);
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

bool isExeName(const QString &program)
{
    return program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

// The locale Wine takes its code page from, and converts its command line with: the C library's
// LC_CTYPE as the environment names it (LC_ALL, else LC_CTYPE, else LANG).
QByteArray environmentCtypeLocale()
{
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// What Wine is started with where it cannot take the environment's locale: C.UTF-8, which the C
// library always has, keeps every argument whole.
const char *const WholeArgumentsLocale = "C.UTF-8";

// The character set of an installed locale, such as "UTF-8" or "ISO-8859-1"; nothing where the
// locale is not installed.
std::optional<QByteArray> characterSet(const QByteArray &locale)
{
    locale_t installed = newlocale(LC_CTYPE_MASK, locale.constData(), locale_t(nullptr));
    if (!installed)
        return std::nullopt;
    QByteArray set = nl_langinfo_l(CODESET, installed);
    freelocale(installed);
    return set;
}

// The locale Wine reads file names and its command line in, and takes its code page from.
struct WineLocale
{
    QByteArray name;
    bool replaced = false; // not the environment's own: the start sets it
    bool utf8Names = true; // false: names in another character set than UTF-8
};

// Where the environment's locale names files in another character set than UTF-8 (de_DE in
// ISO-8859-1, ru_RU.koi8r, ja_JP.eucjp), the UTF-8 locale of the same language and territory
// (and modifier, where it has one) that Wine gives the same ANSI code page; nothing where none is
// installed.
std::optional<QByteArray> utf8Counterpart(const QByteArray &locale)
{
    static const QRegularExpression parts(QStringLiteral(R"(^([^.@]+)(?:\.[^@]*)?(@.+)?$)"));
    const QString name = QString::fromLatin1(locale);
    const QRegularExpressionMatch match = parts.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString base = match.captured(1) + QStringLiteral(".UTF-8");
    const int codePage = ansiCodePageForLocale(name);
    for (const QString &candidate : {base + match.captured(2), base}) {
        const QByteArray bytes = candidate.toLatin1();
        const std::optional<QByteArray> set = characterSet(bytes);
        if (set && *set == "UTF-8" && ansiCodePageForLocale(candidate) == codePage)
            return bytes;
    }
    return std::nullopt;
}

// The locale of the Wine that this program starts. The environment's where Wine reads names in
// UTF-8 there, as Qt names files. In the C locale, or one that is not installed, Wine drops the
// top bit of every byte of a UTF-8 argument: C.UTF-8 instead. In a locale of another character
// set, that language's UTF-8 locale, whose ANSI code page is the same; where none is installed,
// the environment's, and names beyond ASCII cannot go over (legacyNameLocale()).
WineLocale wineLocale()
{
    const QByteArray name = environmentCtypeLocale();
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return {WholeArgumentsLocale, true, true};
    const std::optional<QByteArray> set = characterSet(name);
    if (!set)
        return {WholeArgumentsLocale, true, true};
    if (*set == "UTF-8")
        return {name, false, true};
    if (const std::optional<QByteArray> counterpart = utf8Counterpart(name))
        return {*counterpart, true, true};
    return {name, false, false};
}

// The ANSI code page of the Wine that this program starts.
int wineCodePage()
{
    return ansiCodePageForLocale(QString::fromLocal8Bit(wineLocale().name));
}

} // namespace

QString startDetachedProgram(const QString &program, const QString &scriptPath,
                             const QString &workingDirectory)
{
    // The file that was found is the one that starts: a relative name is taken from the current
    // directory, as the existence test took it, not looked up on PATH.
    const QString file = QFileInfo(nativeFilePath(program)).absoluteFilePath();
    const QString directory = nativeFilePath(workingDirectory);
    QProcess process;
    if (isExeName(program)) {
        process.setProgram(QStringLiteral("wine"));
        process.setArguments({file, windowsFormPath(scriptPath)});
        if (const WineLocale locale = wineLocale(); locale.replaced) {
            // LC_ALL outranks LC_CTYPE: where it is set, it is the one to replace.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            const QString variable = environment.value(QStringLiteral("LC_ALL")).isEmpty()
                                         ? QStringLiteral("LC_CTYPE")
                                         : QStringLiteral("LC_ALL");
            environment.insert(variable, QString::fromLatin1(locale.name));
            process.setProcessEnvironment(environment);
        }
    } else {
        process.setProgram(file);
        process.setArguments({nativeFilePath(scriptPath)});
    }
    process.setWorkingDirectory(directory);
    if (process.startDetached())
        return {};

    // The start goes into the working directory first, then runs wine or the program.
    if (!directory.isEmpty() && !QFileInfo(directory).isDir())
        return startFailureReason(StartFailure::WorkingDirectoryMissing, workingDirectory);
    if (isExeName(program) && QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
        return startFailureReason(StartFailure::WineMissing, workingDirectory);
    if (!QFileInfo::exists(file))
        return startFailureReason(StartFailure::ProgramMissing, workingDirectory);
    return process.errorString();
}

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

QString legacyNameLocale()
{
    const WineLocale locale = wineLocale();
    return locale.utf8Names ? QString() : QString::fromLocal8Bit(locale.name);
}

QString wineStartLocale()
{
    return QString::fromLocal8Bit(wineLocale().name);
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
                                        QStringLiteral("system32")});
}

QString wow64SystemDirectoryPath()
{
    return resolvedBelow(winePrefix(), {QStringLiteral("drive_c"), QStringLiteral("windows"),
                                        QStringLiteral("syswow64")});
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

QString nativeFilePath(const QString &path)
{
    QChar drive;
    QString rest;
    if (!splitDrivePath(path, drive, rest))
        return path;
    QString native = resolvedBelow(winePrefix() + QStringLiteral("/dosdevices/") + drive + u':',
                                   windowsNames(rest));
    if (rest.endsWith(u'/'))
        native += u'/';
    return native;
}

QString windowsFormPath(const QString &path)
{
    QChar drive;
    QString rest;
    if (splitDrivePath(path, drive, rest))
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

bool windowsReadsSameFile(const QString &path)
{
    QChar drive;
    QString rest;
    if (splitDrivePath(path, drive, rest)) {
        // Wine takes the first of several names that differ in letter case only in the order
        // the directory lists them, which need not be the order found here, and pairs some
        // letters with other cases than Qt does.
        bool unsure = false;
        resolvedBelow(winePrefix() + QStringLiteral("/dosdevices/") + drive + u':',
                      windowsNames(rest), unsure);
        return !unsure && windowsKeepsNames(path);
    }
    static const QRegularExpression driveRelative(QStringLiteral("^[A-Za-z]:"));
    if (path.contains(u'\\') || driveRelative.match(path).hasMatch()
        || path.split(u'/').contains(QStringLiteral("..")))
        return false;
    const QString windows = windowsFormPath(path);
    return !windows.isEmpty() && windowsKeepsNames(windows);
}

namespace {

// One direction of the C library's conversion between UTF-8 and a code page.
class Conversion
{
public:
    Conversion(const QByteArray &to, const QByteArray &from)
        : m_converter(iconv_open(to.constData(), from.constData()))
    {}
    ~Conversion()
    {
        if (isValid())
            iconv_close(m_converter);
    }
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;

    bool isValid() const { return m_converter != iconv_t(-1); }

    // `input` converted whole, from a fresh state; nothing when a byte or character does not
    // convert. The last call writes what a page that combines characters still holds back.
    std::optional<QByteArray> convert(QByteArray input) const
    {
        iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        char *in = input.data();
        size_t inLeft = size_t(input.size());
        QByteArray output(input.size() * 4 + 16, Qt::Uninitialized);
        char *out = output.data();
        size_t outLeft = size_t(output.size());
        if (iconv(m_converter, &in, &inLeft, &out, &outLeft) == size_t(-1)
            || iconv(m_converter, nullptr, nullptr, &out, &outLeft) == size_t(-1))
            return std::nullopt;
        output.truncate(output.size() - qsizetype(outLeft));
        return output;
    }

private:
    iconv_t m_converter;
};

// The pages that write a character in one or two bytes; every other ANSI page takes one.
bool isDoubleBytePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

} // namespace

AnsiText ansiTextInCodePage(const QString &text, int codePage)
{
    AnsiText result;
    result.codePage = codePage;
    if (codePage == Utf8CodePage) {
        result.bytes = text.toUtf8();
        return result;
    }

    // Every ANSI page keeps ASCII as it is, in the C library's tables as in Windows' own, so only
    // a text with another character opens the page's conversions (which loads their tables).
    const QByteArray page = "CP" + QByteArray::number(codePage);
    std::optional<Conversion> encoder;
    std::optional<Conversion> decoder;
    // Character by character: each must come back as itself when Windows reads its bytes alone.
    // That refuses what the C library's table writes otherwise than Wine reads it: a character
    // written as another one's byte (the yen sign as the backslash in 932), or a letter the page
    // holds only as a base letter and a combining mark (in 1255 and 1258), which Wine reads as
    // two characters.
    result.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (const char16_t unit = text.at(i).unicode(); unit < 0x80) {
            result.bytes += char(unit);
            ++i;
            continue;
        }
        const QString character = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
        i += character.size();
        const QByteArray utf8 = character.toUtf8();
        if (!encoder) {
            encoder.emplace(page, "UTF-8");
            decoder.emplace("UTF-8", page);
        }
        std::optional<QByteArray> bytes;
        if (encoder->isValid() && decoder->isValid())
            bytes = encoder->convert(utf8);
        // Without the C library's table for the page, only ASCII is known to fit.
        const qsizetype longest = isDoubleBytePage(codePage) ? 2 : 1;
        if (!bytes || bytes->isEmpty() || bytes->size() > longest
            || decoder->convert(*bytes) != utf8) {
            result.bytes.clear();
            result.unfitCharacter = character;
            return result;
        }
        result.bytes += *bytes;
    }
    return result;
}

AnsiText ansiText(const QString &text)
{
    return ansiTextInCodePage(text, wineCodePage());
}

QString pathSeparators()
{
    return QStringLiteral("/");
}

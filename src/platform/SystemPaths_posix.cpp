#include "platform/SystemPaths.h"

#include "core/CodePage.h"
#include "core/HandoffMessages.h"
#include "core/WindowsNames.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <iconv.h>
#include <locale.h>
#include <sys/stat.h>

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

// `name` in the directory `directory` as Wine finds it: the name itself where it exists, else
// the first entry by that name in another letter case; nothing where neither exists. Where the
// name itself does not exist but several entries match it in other letter cases, `ambiguous` is
// set: which of them Wine takes depends on the order the directory lists them in.
std::optional<QString> existingName(const QString &directory, const QString &name, bool &ambiguous)
{
    const QFileInfo exact(directory + u'/' + name);
    if (exact.exists() || exact.isSymLink())
        return name;
    const QStringList entries = QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::optional<QString> found;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            ambiguous = true;
        else
            found = entry;
    }
    return found;
}

// `names` joined below `path`, each in the letter case it exists in, as far as they exist; the
// names from the first missing one on as they are given. `ambiguous` tells whether a name
// matched several entries.
QString resolvedBelow(QString path, const QStringList &names, bool &ambiguous)
{
    bool existing = true;
    for (const QString &name : names) {
        std::optional<QString> found =
            existing ? existingName(path, name, ambiguous) : std::nullopt;
        existing = found.has_value();
        path += u'/' + found.value_or(name);
    }
    return path;
}

QString resolvedBelow(const QString &path, const QStringList &names)
{
    bool ambiguous = false;
    return resolvedBelow(path, names, ambiguous);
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

// Whether Wine can take the environment's LC_CTYPE locale as it stands: one that is installed
// and is not the C locale. In the C locale, Wine drops the top bit of every byte of a UTF-8
// argument, so a script path with a letter beyond ASCII would reach VirtualDub as another path.
bool wineTakesEnvironmentLocale()
{
    const QByteArray name = environmentCtypeLocale();
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return false;
    locale_t installed = newlocale(LC_CTYPE_MASK, name.constData(), locale_t(nullptr));
    if (!installed)
        return false;
    freelocale(installed);
    return true;
}

// What Wine is started with where it cannot take the environment's locale: C.UTF-8, which the C
// library always has, keeps every argument whole.
const char *const WholeArgumentsLocale = "C.UTF-8";

// The ANSI code page of the Wine that this program starts.
int wineCodePage()
{
    const QByteArray locale =
        wineTakesEnvironmentLocale() ? environmentCtypeLocale() : QByteArray(WholeArgumentsLocale);
    return ansiCodePageForLocale(QString::fromLocal8Bit(locale));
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
        if (!wineTakesEnvironmentLocale()) {
            // LC_ALL outranks LC_CTYPE: where it is set, it is the one to replace.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            const QString variable = environment.value(QStringLiteral("LC_ALL")).isEmpty()
                                         ? QStringLiteral("LC_CTYPE")
                                         : QStringLiteral("LC_ALL");
            environment.insert(variable, QString::fromLatin1(WholeArgumentsLocale));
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
        // the directory lists them, which need not be the order found here.
        bool ambiguous = false;
        resolvedBelow(winePrefix() + QStringLiteral("/dosdevices/") + drive + u':',
                      windowsNames(rest), ambiguous);
        return !ambiguous && windowsKeepsNames(path);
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

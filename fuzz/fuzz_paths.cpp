// Arbitrary video paths and script targets through the program's Wine path rules, against a
// Wine prefix of real folders, files and links. Whatever the rules accept must be the very file
// that Wine, given the path's Windows form, opens: looked up here the way Wine looks it up (its
// drives in dosdevices, each name as given first and else in Wine's own letter case, its short
// names, its code page), from Wine's own tables. Nothing may crash or hang.
#include "Require.h"
#include "core/Script.h"
#include "platform/Files.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Wine's own tables, as Wine 8 ships them: the letter cases (l_intl.nls) and the ANSI code pages
// (c_<page>.nls), read from the installed Wine.

const char *const WineTables = "/usr/share/wine/nls/";

std::vector<quint16> wineTable(const QString &name)
{
    QFile file(QString::fromLatin1(WineTables) + name);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Wine's table %s%s is missing: install libwine\n", WineTables,
                     qPrintable(name));
        std::abort();
    }
    const QByteArray bytes = file.readAll();
    std::vector<quint16> words(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] =
            quint16(uchar(bytes[qsizetype(2 * i)]) | uchar(bytes[qsizetype(2 * i + 1)]) << 8);
    return words;
}

// Wine's letter cases: two tables of three levels, each entry the difference to add.
struct CaseTables
{
    std::vector<quint16> words;
    std::size_t upper = 2;
    std::size_t lower = 0;

    char16_t look(std::size_t table, char16_t unit) const
    {
        const auto at = [&](std::size_t i) { return words.at(table + i); };
        return char16_t(unit + at(at(at(unit >> 8) + ((unit >> 4) & 0xf)) + (unit & 0xf)));
    }
    char16_t toUpper(char16_t unit) const { return look(upper, unit); }
    char16_t toLower(char16_t unit) const { return look(lower, unit); }
};
CaseTables wineCase;

// An ANSI code page as Wine reads bytes in it: one table for single bytes and, in the pages of
// two-byte characters, one more table for each lead byte.
struct CodePageTable
{
    std::vector<quint16> words;
    std::size_t singleBytes = 0;
    std::size_t leadBytes = 0; // 0: a page of single bytes

    explicit CodePageTable(std::vector<quint16> table) : words(std::move(table))
    {
        std::size_t at = words.at(0); // the header's size
        singleBytes = at + 1;
        at = singleBytes + 256;
        if (words.at(at++) != 0) // a table of glyphs
            at += 256;
        if (words.at(at) != 0)
            leadBytes = at + 1;
    }

    QString decode(const QByteArray &bytes) const
    {
        QString text;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = uchar(bytes[i]);
            const quint16 lead = leadBytes ? words.at(leadBytes + byte) : 0;
            if (lead && i + 1 < bytes.size())
                text += QChar(words.at(leadBytes + lead + uchar(bytes[++i])));
            else
                text += QChar(words.at(singleBytes + byte));
        }
        return text;
    }
};

// The pages an input chooses from: Western, Cyrillic, Greek, Turkish, Hebrew (letters with
// combining marks), Japanese and Traditional Chinese (two bytes a character), and UTF-8.
constexpr std::array<int, 8> CodePages = {1252, 1251, 1253, 1254, 1255, 932, 950, 65001};
std::map<int, CodePageTable> codePageTables;

QString readInCodePage(int codePage, const QByteArray &bytes)
{
    if (codePage == 65001)
        return QString::fromUtf8(bytes);
    return codePageTables.at(codePage).decode(bytes);
}

// ---------------------------------------------------------------------------------------------
// The prefix: drive C with folders and files in several letter cases, letters that Wine pairs
// otherwise than Unicode's simple mappings, a name that is another's short name, links; drive D
// outside the prefix, drive E inside drive C, drive Z for the root. The current directory is
// C:\Videos, which drive E reaches too.

QString scratch;
QString prefix;
QString driveC;

using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> identity(const QString &path)
{
    struct stat status = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool isDirectory(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

void makeFile(const QString &path)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly));
}

void makeLink(const QString &target, const QString &link)
{
    require(QFile::link(target, link));
}

// Wine's short name for a long one: the first four characters (those DOS names cannot hold as
// '_'), '~', three characters of a hash over the name in lower case, and the first three of the
// extension.
QString shortName(const QString &name)
{
    const auto invalid = [](char16_t unit) {
        return unit > 0x7f || QStringView(u"*?<>|\"+=,;[] \u00e5~.").contains(QChar(unit));
    };
    quint16 hash = 0xbeef;
    for (qsizetype i = 0; i + 1 < name.size(); ++i)
        hash = quint16((hash << 3) ^ (hash >> 5) ^ wineCase.toLower(name.at(i).unicode())
                       ^ (wineCase.toLower(name.at(i + 1).unicode()) << 8));
    hash = quint16((hash << 3) ^ (hash >> 5) ^ wineCase.toLower(name.back().unicode()));
    qsizetype extension = -1;
    for (qsizetype i = 1; i + 1 < name.size(); ++i)
        if (name.at(i) == u'.')
            extension = i;
    QString result;
    for (qsizetype i = 0; i < 4 && i < name.size() && i != extension; ++i)
        result += invalid(name.at(i).unicode()) ? QChar(u'_') : name.at(i);
    result += QString(5 - result.size(), u'~');
    static const char *const hashCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    for (int shift : {10, 5, 0})
        result += QLatin1Char(hashCharacters[(hash >> shift) & 0x1f]);
    if (extension >= 0) {
        result += u'.';
        for (qsizetype i = extension + 1; i < name.size() && i <= extension + 3; ++i)
            result += invalid(name.at(i).unicode()) ? QChar(u'_') : name.at(i);
    }
    return result;
}

void makeWinePrefix()
{
    static QTemporaryDir dir;
    scratch = dir.path();
    prefix = scratch + QStringLiteral("/prefix");
    driveC = prefix + QStringLiteral("/drive_c");
    const QString outside = scratch + QStringLiteral("/outside");
    // Listed in the reverse order of their making (the file systems in memory list the newest
    // entry first): the short-name folder before "Program Files", which Wine then meets first.
    QDir().mkpath(driveC + u'/' + shortName(QStringLiteral("Program Files")).toLower());
    makeFile(driveC + u'/' + shortName(QStringLiteral("Program Files")).toLower()
             + QStringLiteral("/clip.avi"));
    for (const QString &file :
         {QStringLiteral("windows/system32/avisynth.dll"),
          QStringLiteral("Program Files/VirtualDub/VirtualDub.exe"),
          QStringLiteral("Program Files/clip.avi"), QStringLiteral("Videos/clip.avi"),
          QStringLiteral("Videos/Clip.avi"), QStringLiteral("Videos/film.avi"),
          QStringLiteral("Videos/Ferien 2024.avi"), QStringLiteral("Musik/a.avi"),
          QStringLiteral("MUSIK/a.avi"), QStringLiteral("Gone/a.avi"),
          QStringLiteral(u"Été/Übung.avi"), QStringLiteral(u"ǅ/a.avi"), QStringLiteral(u"Ǉx.avi"),
          QStringLiteral(u"Σίσυφος/σ.avi"), QStringLiteral(u"ı.avi"), QStringLiteral(u"\u212a.avi"),
          QStringLiteral(u"ſ.avi"), QStringLiteral(u"straße.avi"), QStringLiteral("c.avi")})
        makeFile(driveC + u'/' + file);
    makeFile(outside + QStringLiteral("/clip.avi"));
    makeFile(outside + QStringLiteral("/Sub/x.avi"));
    makeLink(QStringLiteral("Videos"), driveC + QStringLiteral("/Link"));
    makeLink(QStringLiteral("/"), driveC + QStringLiteral("/root"));
    makeLink(QStringLiteral("nowhere"), driveC + QStringLiteral("/gone"));
    makeLink(QStringLiteral(".."), driveC + QStringLiteral("/Videos/up"));
    QDir().mkpath(prefix + QStringLiteral("/dosdevices"));
    makeLink(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    makeLink(outside, prefix + QStringLiteral("/dosdevices/d:"));
    makeLink(QStringLiteral("../drive_c/Videos"), prefix + QStringLiteral("/dosdevices/e:"));
    makeLink(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
}

// The current directory while an input runs: C:\Videos. Between inputs the process's own, from
// which libFuzzer reads the inputs and writes its findings by the paths it was given.
QByteArray currentFolder;
int processFolder = -1;

class InCurrentFolder
{
public:
    InCurrentFolder() { require(::chdir(currentFolder.constData()) == 0); }
    ~InCurrentFolder() { require(::fchdir(processFolder) == 0); }
    InCurrentFolder(const InCurrentFolder &) = delete;
    InCurrentFolder &operator=(const InCurrentFolder &) = delete;
};

// ---------------------------------------------------------------------------------------------
// How Wine finds a file from a Windows path.

const std::array<QChar, 26> driveLetters = [] {
    std::array<QChar, 26> letters;
    for (std::size_t i = 0; i < letters.size(); ++i)
        letters[i] = QChar(char16_t(u'a' + i));
    return letters;
}();

// Wine's current directory for the process's own: the first drive, from a: to z:, whose root is
// the deepest folder on the way up from it. Its letter and the names below that root.
QChar currentDrive;
QStringList currentNames;

void findWineCurrentDirectory()
{
    QStringList names = QFile::decodeName(currentFolder).split(u'/', Qt::SkipEmptyParts);
    QStringList below;
    for (;;) {
        const std::optional<Identity> folder = identity(u'/' + names.join(u'/'));
        for (QChar letter : driveLetters) {
            const std::optional<Identity> root =
                identity(prefix + QStringLiteral("/dosdevices/") + letter + u':');
            if (folder && root && *folder == *root) {
                currentDrive = letter;
                currentNames = below;
                return;
            }
        }
        require(!names.isEmpty());
        below.prepend(names.takeLast());
    }
}

bool wineUpperEqual(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (wineCase.toUpper(a.at(i).unicode()) != wineCase.toUpper(b.at(i).unicode()))
            return false;
    return true;
}

// A name that fits DOS's 8.3 form without a space, for which Wine also compares short names.
// Names beyond ASCII are taken as not fitting (Wine asks the OEM code page); a short name is
// always ASCII, so no such name matches one.
bool isShortForm(const QString &name)
{
    if (name.isEmpty() || name.size() > 12 || name.front() == u'.')
        return false;
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0 && (name.indexOf(u'.', dot + 1) >= 0 || dot == name.size() - 1))
        return false;
    const qsizetype base = dot < 0 ? name.size() : dot;
    if (base > 8 || (dot >= 0 && name.size() - dot - 1 > 3))
        return false;
    for (QChar c : name)
        if (c.unicode() <= 0x20 || c.unicode() > 0x7e
            || QStringView(u"*?<>|\"+=,;[]:/\\").contains(c))
            return false;
    return true;
}

// The entries of `directory` in the order it lists them, "." and ".." too, as Wine reads them.
// The prefix never changes while the harness runs: its folders are listed once.
QStringList listing(const QString &directory)
{
    static QHash<QString, QStringList> kept;
    const bool keep = directory.startsWith(scratch + u'/');
    if (keep) {
        const auto known = kept.constFind(directory);
        if (known != kept.cend())
            return *known;
    }
    QStringList entries;
    if (DIR *folder = ::opendir(QFile::encodeName(directory).constData())) {
        while (const dirent *entry = ::readdir(folder))
            entries << QString::fromUtf8(entry->d_name);
        ::closedir(folder);
    }
    if (keep)
        kept.insert(directory, entries);
    return entries;
}

// The entry of `directory` that Wine takes for `name`: the name itself where it exists, else the
// first entry in the order the directory lists them that matches it in Wine's letter case, or
// whose short name matches it; nothing where none does.
std::optional<QString> wineEntry(const QString &directory, const QString &name)
{
    const QByteArray unixName = name.toUtf8();
    struct stat status = {};
    if (unixName.size() <= 255
        && ::stat(QFile::encodeName(directory + u'/' + name).constData(), &status) == 0)
        return name;
    const bool shortForm = isShortForm(name);
    for (const QString &entry : listing(directory)) {
        if (wineUpperEqual(entry, name)
            || (shortForm && !isShortForm(entry) && wineUpperEqual(shortName(entry), name)))
            return entry;
    }
    return std::nullopt;
}

// A name that Windows takes for a device: CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9 (with the
// superscript digits too), CONIN$, CONOUT$, before any dot or colon and trailing spaces.
bool isDeviceName(const QString &name)
{
    QString base = name.left(qMin(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'),
                                  name.indexOf(u':') < 0 ? name.size() : name.indexOf(u':')));
    while (base.endsWith(u' '))
        base.chop(1);
    base = base.toUpper();
    static const QStringList devices = [] {
        QStringList all = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                           QStringLiteral("AUX"),    QStringLiteral("NUL"),
                           QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (QChar digit : QString::fromUtf16(u"123456789¹²³"))
            all << QStringLiteral("COM") + digit << QStringLiteral("LPT") + digit;
        return all;
    }();
    return devices.contains(base);
}

// The file Wine opens for `windowsPath`, as this system's path; nothing where Wine opens no file
// by it: a name it refuses (control characters, wildcards, redirections, a stream's colon), a
// device, a UNC path, a drive the prefix lacks. `lastAsGiven`: the last name is taken as it
// stands, for a file the program makes under that name before a Windows program opens it.
std::optional<QString> wineFile(const QString &windowsPath, bool lastAsGiven)
{
    QString path = windowsPath;
    path.replace(u'/', u'\\');
    QChar drive = currentDrive;
    QStringList names = currentNames;
    QString rest = path;
    if (path.size() >= 2 && path.at(1) == u':' && path.at(0).unicode() < 0x80
        && path.at(0).isLetter()) {
        drive = path.at(0).toLower();
        rest = path.mid(2);
        // "X:name" is relative to that drive's current directory: the root but on the current
        // drive.
        if (drive != currentDrive || rest.startsWith(u'\\'))
            names.clear();
    } else if (path.startsWith(QStringLiteral("\\\\"))) {
        return std::nullopt;
    } else if (path.startsWith(u'\\')) {
        names.clear();
    }
    // As Windows makes a full path: empty names and "." drop out, ".." takes back the name
    // before it but never goes above the root, and dots and spaces at a name's end go.
    for (QString name : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            if (!names.isEmpty())
                names.removeLast();
            continue;
        }
        while (name.endsWith(u'.') || name.endsWith(u' '))
            name.chop(1);
        if (!name.isEmpty())
            names << name;
    }
    if (!names.isEmpty() && isDeviceName(names.last()))
        return std::nullopt;
    for (const QString &name : names)
        for (QChar c : name)
            if (c.unicode() < 0x20 || QStringView(u"*?<>|\":").contains(c))
                return std::nullopt;
    QString found = prefix + QStringLiteral("/dosdevices/") + drive + u':';
    if (!isDirectory(found))
        return std::nullopt;
    bool missing = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        std::optional<QString> entry;
        if (!missing && !(lastAsGiven && i + 1 == names.size()))
            entry = wineEntry(found, name);
        missing = missing || (!entry && !(lastAsGiven && i + 1 == names.size()));
        found += u'/' + entry.value_or(name);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// The input: its first byte chooses how each path begins and the code page; the rest is the
// video path and, after a NUL byte, the script target.

QString begun(int choice, const QString &text)
{
    switch (choice & 3) {
    case 0:
        return text;
    case 1:
        return QStringLiteral("C:\\") + text;
    case 2:
        return driveC + u'/' + text;
    default:
        return QStringLiteral("Z:") + QString(driveC).replace(u'/', u'\\') + u'\\' + text;
    }
}

// On a broken promise: the paths involved, then the promise.
void report(const char *what, const QStringList &paths)
{
    std::fprintf(stderr, "%s\n", what);
    for (const QString &path : paths)
        std::fprintf(stderr, "  \"%s\"\n", path.toUtf8().constData());
}

// A video the hand-off takes: AviSynth reads its Windows form from the script's bytes in the
// code page, and Wine opens the very file the program found.
void checkVideo(const QString &video, int codePage)
{
    if (video.isEmpty() || video.contains(QChar::ReplacementCharacter)
        || scriptStringFault(video) != ScriptStringFault::None || !windowsReadsSameFile(video))
        return;
    const QString native = nativeFilePath(video);
    if (!isExistingFile(native))
        return;
    const QString windows = windowsFormPath(video);
    const AnsiText text = ansiTextInCodePage(scriptLine(FrameRate::NoRate, windows, {}), codePage);
    if (!text.unfitCharacter.isEmpty())
        return;
    const QString line = readInCodePage(codePage, text.bytes);
    const QString opening = QStringLiteral("DirectShowSource(\"");
    const QString read = line.mid(opening.size(), line.size() - opening.size() - 2);
    const std::optional<QString> opened = wineFile(read, false);
    if (!opened || identity(*opened) != identity(native)) {
        report("The video's Windows form leads Wine to another file:",
               {video, native, windows, read, opened.value_or(QStringLiteral("(none)"))});
        std::abort();
    }
}

// A script place the hand-off takes: the Windows program is given its Windows form after the
// program has made the file, and Wine finds the same folder and the same name.
void checkScript(const QString &script)
{
    if (script.contains(QChar::ReplacementCharacter)
        || !windowsReadsSameFile(script, LastName::AsGiven))
        return;
    const QString native = nativeFilePath(script, LastName::AsGiven);
    const qsizetype slash = native.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : native.left(qMax<qsizetype>(slash, 1));
    // Where the folder does not exist, the save fails and nothing is handed over.
    if (!isDirectory(folder))
        return;
    const QString windows = windowsFormPath(script);
    const std::optional<QString> opened = wineFile(windows, true);
    const qsizetype openedSlash = opened ? opened->lastIndexOf(u'/') : -1;
    if (!opened || identity(opened->left(openedSlash)) != identity(folder)
        || opened->mid(openedSlash + 1) != native.mid(slash + 1)) {
        report("The script's Windows form leads Wine to another file:",
               {script, native, windows, opened.value_or(QStringLiteral("(none)"))});
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    wineCase.words = wineTable(QStringLiteral("l_intl.nls"));
    wineCase.lower = 2 + wineCase.words.at(1);
    require(wineCase.toUpper(u'a') == u'A' && wineCase.toLower(u'\u00c9') == u'\u00e9');
    for (int codePage : CodePages)
        if (codePage != 65001)
            codePageTables.emplace(
                codePage, CodePageTable(wineTable(QStringLiteral("c_%1.nls").arg(codePage))));
    require(codePageTables.at(1252).decode("\x80") == QStringLiteral(u"€"));
    require(codePageTables.at(932).decode("\x82\xa0") == QStringLiteral(u"あ"));
    makeWinePrefix();
    currentFolder = QFile::encodeName(driveC + QStringLiteral("/Videos"));
    processFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(processFolder >= 0);
    findWineCurrentDirectory();
    // The code page is chosen by each input; the locale only makes the C library's
    // conversions, and any locale but C would be loaded again for every input.
    qputenv("LC_ALL", "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int choice = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype cut = bytes.indexOf('\0');
    const QString video =
        begun(choice, QString::fromUtf8(bytes.left(cut < 0 ? bytes.size() : cut)));
    const QString target =
        begun(choice >> 2, cut < 0 ? QString() : QString::fromUtf8(bytes.mid(cut + 1)));

    const InCurrentFolder inCurrentFolder;
    // As in a hand-off: each folder listed at most once.
    const FolderListingsKept listings;
    checkVideo(video, CodePages.at(std::size_t(choice >> 5)));
    const ScriptName name = scriptNameForVideo(video, pathSeparators());
    checkScript(scriptPathFor(
        scriptNameAtTarget(name, choice & 16 ? target : QStringLiteral("same as video"))));
    return 0;
}

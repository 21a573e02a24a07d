#include "platform/WineCaseLookup_posix.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <optional>
#include <string>

namespace {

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

} // namespace

ResolvedPath resolvedBelow(const QString &path, const QStringList &names, LastName lastName)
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

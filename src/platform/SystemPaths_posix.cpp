#include "platform/SystemPaths.h"

#include "core/CodePage.h"
#include "core/HandoffMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <locale.h>

#include <optional>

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
// the first entry by that name in another letter case; nothing where neither exists.
std::optional<QString> existingName(const QString &directory, const QString &name)
{
    const QFileInfo exact(directory + u'/' + name);
    if (exact.exists() || exact.isSymLink())
        return name;
    const QStringList entries = QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

// `names` joined below `path`, each in the letter case it exists in, as far as they exist; the
// names from the first missing one on as they are given.
QString resolvedBelow(QString path, const QStringList &names)
{
    bool existing = true;
    for (const QString &name : names) {
        std::optional<QString> found = existing ? existingName(path, name) : std::nullopt;
        existing = found.has_value();
        path += u'/' + found.value_or(name);
    }
    return path;
}

bool isExeName(const QString &program)
{
    return program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

// The locale Wine takes its code page from, as Wine finds it: the C library's LC_CTYPE as the
// environment sets it (LC_ALL, else LC_CTYPE, else LANG), which takes effect only where the
// locales the environment names for all categories are installed; where they are not, or
// LC_CTYPE is "C", LC_ALL as it stands.
QString wineLocaleName()
{
    QByteArray name = qgetenv("LC_ALL");
    if (name.isEmpty())
        name = qgetenv("LC_CTYPE");
    if (name.isEmpty())
        name = qgetenv("LANG");
    if (!name.isEmpty() && name != "C") {
        if (locale_t installed = newlocale(LC_ALL_MASK, "", locale_t(nullptr))) {
            freelocale(installed);
            return QString::fromLocal8Bit(name);
        }
    }
    return qEnvironmentVariable("LC_ALL");
}

// The first character of `text`: one UTF-16 unit, or two for a character beyond them.
QString firstCharacter(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.left(text.front().isHighSurrogate() ? 2 : 1);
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
    const QString driveC = winePrefix() + QStringLiteral("/drive_c");
    QString windows;
    if (path == driveC || path.startsWith(driveC + u'/'))
        windows = QStringLiteral("C:") + path.mid(driveC.size());
    else
        windows = QStringLiteral("Z:") + path;
    windows.replace(u'/', u'\\');
    if (windows.size() == 2)
        windows += u'\\';
    return windows;
}

bool windowsReadsSameFile(const QString &path)
{
    QChar drive;
    QString rest;
    if (splitDrivePath(path, drive, rest))
        return true;
    static const QRegularExpression driveRelative(QStringLiteral("^[A-Za-z]:"));
    if (path.contains(u'\\') || driveRelative.match(path).hasMatch())
        return false;
    return !path.split(u'/').contains(QStringLiteral(".."));
}

AnsiText ansiText(const QString &text)
{
    AnsiText result;
    result.codePage = ansiCodePageForLocale(wineLocaleName());
    if (result.codePage == Utf8CodePage) {
        result.bytes = text.toUtf8();
        return result;
    }

    const QByteArray page = "CP" + QByteArray::number(result.codePage);
    const iconv_t converter = iconv_open(page.constData(), "UTF-8");
    if (converter == iconv_t(-1)) {
        // Without the C library's table for the page, only ASCII is known to fit: every ANSI
        // page keeps it as it is.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).unicode() >= 0x80) {
                result.unfitCharacter = firstCharacter(text.mid(i));
                return result;
            }
        }
        result.bytes = text.toLatin1();
        return result;
    }

    QByteArray input = text.toUtf8();
    char *in = input.data();
    size_t inLeft = size_t(input.size());
    // No page takes more than two bytes for a character that UTF-8 writes in one or more.
    QByteArray output(input.size() * 2 + 16, Qt::Uninitialized);
    char *out = output.data();
    size_t outLeft = size_t(output.size());
    // The second call writes what a page that combines characters still holds back.
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1)
        || iconv(converter, nullptr, nullptr, &out, &outLeft) == size_t(-1)) {
        if (errno == EILSEQ || errno == EINVAL)
            result.unfitCharacter =
                firstCharacter(QString::fromUtf8(in, qsizetype(qMin<size_t>(inLeft, 4))));
        else
            result.unfitCharacter = firstCharacter(text);
    } else {
        output.truncate(output.size() - qsizetype(outLeft));
        result.bytes = output;
    }
    iconv_close(converter);
    return result;
}

QString pathSeparators()
{
    return QStringLiteral("/");
}

#include "platform/SystemPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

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
    static const QRegularExpression drivePath(QStringLiteral(R"(^([A-Za-z]):([\\/].*)?$)"));
    const QRegularExpressionMatch match = drivePath.match(path);
    if (!match.hasMatch())
        return false;
    drive = match.captured(1).at(0).toLower();
    rest = match.captured(2);
    rest.replace(u'\\', u'/');
    return true;
}

bool isExeName(const QString &program)
{
    return program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

} // namespace

bool startDetachedProgram(const QString &program, const QString &scriptPath,
                          const QString &workingDirectory)
{
    // The file that was found is the one that starts: a relative name is taken from the current
    // directory, as the existence test took it, not looked up on PATH.
    const QString file = QFileInfo(nativeFilePath(program)).absoluteFilePath();
    QProcess process;
    if (isExeName(program)) {
        process.setProgram(QStringLiteral("wine"));
        process.setArguments({file, windowsFormPath(scriptPath)});
    } else {
        process.setProgram(file);
        process.setArguments({nativeFilePath(scriptPath)});
    }
    process.setWorkingDirectory(nativeFilePath(workingDirectory));
    return process.startDetached();
}

QString systemDirectoryPath()
{
    return winePrefix() + QStringLiteral("/drive_c/windows/system32");
}

bool hasAviSynthLibrary(const QString &directory)
{
    // Installers write the name in various letter cases; 32-bit libraries of a 64-bit prefix
    // live in syswow64.
    const QDir system(nativeFilePath(directory));
    for (const QDir &dir : {system, QDir(system.filePath(QStringLiteral("../syswow64")))}) {
        const QStringList all = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : all)
            if (name.compare(QStringLiteral("avisynth.dll"), Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

QString nativeFilePath(const QString &path)
{
    QChar drive;
    QString rest;
    if (!splitDrivePath(path, drive, rest))
        return path;
    return winePrefix() + QStringLiteral("/dosdevices/") + drive + u':' + rest;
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

QByteArray ansiText(const QString &text)
{
    // Wine's code page for Western languages, 1252, agrees with Latin-1 on every letter. Text
    // beyond Latin-1 fits no single 8-bit page; it keeps its characters as UTF-8.
    const bool fitsLatin1 =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    return fitsLatin1 ? text.toLatin1() : text.toUtf8();
}

QString pathSeparators()
{
    return QStringLiteral("/");
}

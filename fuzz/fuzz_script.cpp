// Arbitrary video paths, targets and other rates through the script's naming, its line, its
// bytes and the Wine path forms: no crash, and the pieces always say what the program means them
// to say.
#include "Require.h"
#include "core/Script.h"
#include "core/WindowsNames.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemPaths.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString prefix;

// A Wine prefix of its own: drive C with folders in Wine's letter case and in others, and drive Z
// for the root.
void makeWinePrefix()
{
    static QTemporaryDir dir;
    prefix = dir.path();
    for (const char *folder : {"drive_c/windows/system32", "drive_c/users/Public",
                               "drive_c/Program Files/VirtualDub", "dosdevices"})
        QDir().mkpath(prefix + u'/' + QLatin1String(folder));
    QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    QFile::link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
}

bool isDrivePath(const QString &path)
{
    static const QRegularExpression drivePath(QStringLiteral(R"(\A[A-Za-z]:([\\/]|\z))"));
    return drivePath.match(path).hasMatch();
}

// The Wine path forms of `path`: a drive path stays inside its drive, with no "." or ".." left;
// another path is this system's already; the Windows form has no forward slash left.
void checkWinePaths(const QString &path)
{
    const QString native = nativeFilePath(path);
    if (isDrivePath(path)) {
        const QString drive =
            prefix + QStringLiteral("/dosdevices/") + path.front().toLower() + u':';
        require(native.startsWith(drive));
        const QStringList names = native.mid(drive.size()).split(u'/', Qt::SkipEmptyParts);
        require(!names.contains(QStringLiteral("..")) && !names.contains(QStringLiteral(".")));
        require(windowsFormPath(path) == path);
        // Only names Windows keeps can be read as the same file.
        if (!windowsKeepsNames(path))
            require(!windowsReadsSameFile(path));
        return;
    }
    require(native == path);
    const QString windows = windowsFormPath(path);
    require(!windows.contains(u'/'));
    if (path.startsWith(u'/'))
        require(windows.startsWith(QStringLiteral("C:\\"))
                || windows.startsWith(QStringLiteral("Z:\\")));
    else
        require(windows.size() == path.size());
    if (path.contains(u'\\') || path.split(u'/').contains(QStringLiteral(".."))
        || !windowsKeepsNames(windows))
        require(!windowsReadsSameFile(path));
}

// The input is split at NUL bytes into a video path, a target directory and a other rate; the
// first byte chooses the frame-rate button and the path separators.
QList<QString> pieces(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QString> parts;
    for (const QByteArray &part : bytes.split('\0'))
        parts << QString::fromUtf8(part);
    while (parts.size() < 3)
        parts << QString();
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    makeWinePrefix();
    // Wine's code page from LC_ALL alone: the Western page 1252, which has characters that do
    // not fit. Any other locale in the environment would have the C library load its locale
    // files again for every input, as each hand-off asks which locale Wine takes.
    qputenv("LC_ALL", "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int choice = data[0];
    const QList<QString> parts = pieces(data + 1, size - 1);
    const QString &video = parts.at(0);
    const QString &target = parts.at(1);
    const QString &otherRate = parts.at(2);

    const QString separators = choice & 8 ? QStringLiteral("\\:") : QStringLiteral("/");
    const ScriptName name = scriptNameForVideo(video, separators);
    require(name.directory.endsWith(separators.front()));
    require(video.endsWith(name.baseName + video.right(qMin<qsizetype>(4, video.size())))
            || name.baseName.isEmpty());
    require(name.baseName.size() <= qMax<qsizetype>(0, video.size() - 4));

    // The script's path as the hand-off forms it.
    const QString chosenTarget = choice & 16 ? target : QStringLiteral("same as video");
    const ScriptName used = scriptNameAtTarget(name, chosenTarget);
    const QString scriptPath = scriptPathFor(used);
    require(scriptPath.endsWith(QStringLiteral(".avs")));
    require(!used.baseName.contains(u' '));
    require(used.baseName.size() == name.baseName.size());
    require(scriptPath.startsWith(choice & 16 ? target : name.directory));
    checkWinePaths(video);
    checkWinePaths(scriptPath);

    const auto rate = static_cast<FrameRate>(choice % 5);
    const QString line = scriptLine(rate, video, otherRate);
    if (rate == FrameRate::Unchosen) {
        require(line.isEmpty());
        return 0;
    }
    require(line.startsWith(QStringLiteral("DirectShowSource(\"") + video + u'"'));
    require(line.endsWith(u')'));
    // A path the hand-off accepts cannot end the script's string early.
    const bool accepted = scriptStringFault(video) == ScriptStringFault::None;
    if (accepted)
        require(line.count(u'"') == 2 + otherRate.count(u'"') * (rate == FrameRate::Other));

    // The bytes in the code page: every character, or the one that does not fit named. A script
    // written from an accepted path is one that the program knows as its own again.
    const AnsiText text = ansiText(line);
    if (!text.unfitCharacter.isEmpty()) {
        require(line.contains(text.unfitCharacter));
        return 0;
    }
    require(text.bytes.size() >= line.size() / 2);
    // The rate the box takes: digits and points, as the hand-off writes it.
    static const QRegularExpression typedRate(QStringLiteral(R"(\A[0-9.]+\z)"));
    if (accepted && (rate != FrameRate::Other || typedRate.match(otherRate).hasMatch()))
        require(isScriptOfOurs(scriptFileBytes(text.bytes)));
    return 0;
}

// Arbitrary video paths, targets and free rates through the script's naming and its line: no
// crash, and the pieces always say what the program means them to say.
#include "Require.h"
#include "core/Script.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// The input is split at NUL bytes into a video path, a target directory and a free rate; the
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int choice = data[0];
    const QList<QString> parts = pieces(data + 1, size - 1);
    const QString &video = parts.at(0);
    const QString &target = parts.at(1);
    const QString &freeRate = parts.at(2);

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

    const auto rate = static_cast<FrameRate>(choice % 5);
    const QString line = scriptLine(rate, video, freeRate);
    if (rate == FrameRate::None) {
        require(line.isEmpty());
        return 0;
    }
    require(line.startsWith(QStringLiteral("DirectShowSource(\"") + video + u'"'));
    require(line.endsWith(u')'));
    // A path the hand-off accepts cannot end the script's string early.
    if (fitsIntoScriptString(video))
        require(line.count(u'"') == 2 + freeRate.count(u'"') * (rate == FrameRate::Free));
    return 0;
}

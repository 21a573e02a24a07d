#include "core/Script.h"

#include "core/Files.h"
#include "core/SettingsList.h"

ScriptName scriptNameForVideo(const QString &videoPath, const QString &separators)
{
    const QChar directorySeparator = separators.front();
    const qsizetype last = [&] {
        for (qsizetype i = videoPath.size() - 1; i >= 0; --i)
            if (separators.contains(videoPath.at(i)))
                return i;
        return qsizetype(-1);
    }();

    // The directory keeps the separator it ends in only where that separator is all there is
    // of it: the root ("D:\", "/") or the drive's end ("D:").
    qsizetype directoryLength = last + 1;
    if (last > 0 && videoPath.at(last) == directorySeparator
        && !separators.contains(videoPath.at(last - 1)))
        directoryLength = last;

    const QString fileName = videoPath.mid(last + 1);
    return {fileName.left(qMax<qsizetype>(0, fileName.size() - 4)),
            videoPath.left(directoryLength) + directorySeparator};
}

ScriptName scriptNameAtTarget(ScriptName name, const QString &target)
{
    name.baseName.replace(u' ', u'_');
    if (target != SettingsToken::SameAsVideo)
        name.directory = target;
    return name;
}

QString scriptPathFor(const ScriptName &name)
{
    return name.directory + name.baseName + QStringLiteral(".avs");
}

QString scriptLine(FrameRate rate, const QString &videoPath, const QString &freeRate)
{
    const QString opening = QStringLiteral("DirectShowSource(\"") + videoPath + u'"';
    switch (rate) {
    case FrameRate::None:
        return {};
    case FrameRate::NoRate:
        return opening + u')';
    case FrameRate::Pal:
        return opening + QStringLiteral(", fps=25)");
    case FrameRate::Ntsc:
        return opening + QStringLiteral(", fps=23.976)");
    case FrameRate::Free:
        return opening + QStringLiteral(", fps=") + freeRate + u')';
    }
    return {};
}

bool fitsIntoScriptString(const QString &videoPath)
{
    return !videoPath.contains(u'"');
}

QString saveScript(const QString &filePath, const QByteArray &line, const QString &shownPath)
{
    return saveWholeFile(filePath, line + "\r\n", shownPath);
}

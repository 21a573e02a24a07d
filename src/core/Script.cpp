#include "core/Script.h"

#include "core/SettingsList.h"

#include <QRegularExpression>

#include <algorithm>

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

QString scriptLine(FrameRate rate, const QString &videoPath, const QString &otherRate)
{
    const QString opening = QStringLiteral("DirectShowSource(\"") + videoPath + u'"';
    switch (rate) {
    case FrameRate::Unchosen:
        return {};
    case FrameRate::NoRate:
        return opening + u')';
    case FrameRate::Pal:
        return opening + QStringLiteral(", fps=25)");
    case FrameRate::Ntsc:
        return opening + QStringLiteral(", fps=23.976)");
    case FrameRate::Other:
        return opening + QStringLiteral(", fps=") + otherRate + u')';
    }
    return {};
}

bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

ScriptStringFault scriptStringFault(const QString &videoPath)
{
    if (holdsControlCharacter(videoPath))
        return ScriptStringFault::ControlCharacter;
    if (videoPath.contains(u'"'))
        return ScriptStringFault::DoubleQuote;
    return ScriptStringFault::None;
}

bool isScriptOfOurs(const QByteArray &bytes)
{
    // Byte for byte: every code page a script may be written in keeps ASCII as it is, and no
    // byte of a longer character is a double quote or a control character. The rate is what
    // the rate box lets a user type; any other parameter, filter, comment or line makes the
    // file the user's.
    static const QRegularExpression line(
        QStringLiteral(R"(\ADirectShowSource\("[^"\x00-\x1f\x7f]*"(, fps=[0-9.]+)?\)\r\n\z)"));
    return line.match(QString::fromLatin1(bytes)).hasMatch();
}

QByteArray scriptFileBytes(const QByteArray &line)
{
    return line + "\r\n";
}

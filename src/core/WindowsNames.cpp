#include "core/WindowsNames.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>

namespace {

// A device name as Windows takes it: CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 (also with
// the superscript digits ¹ ² ³), CONIN$ and CONOUT$, in any letter case, alone or followed by
// anything that starts with a dot or a colon ("nul.avs", "con:x.avi"); spaces before that make no
// difference to Windows.
bool isDeviceName(QStringView name)
{
    static const QRegularExpression device(
        QStringLiteral(
            u"\\A(con|prn|aux|nul|com[1-9¹²³]|lpt[1-9¹²³]|conin\\$|conout\\$) *([.:].*)?\\z"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return device.match(name).hasMatch();
}

bool isDriveName(QStringView name)
{
    return name.size() == 2 && name.at(1) == u':' && name.at(0).isLetter()
           && name.at(0).unicode() < 0x80;
}

// The characters no Windows name may hold: Windows reads them as wildcards, a stream's or a
// drive's colon, or redirections, and never as the file so named; the control characters below
// U+0020 (a NUL, a tab, a line feed), for which Wine opens no file at all.
bool holdsReservedCharacter(QStringView name)
{
    static constexpr QStringView reserved = u"<>:\"|?*";
    return std::any_of(name.cbegin(), name.cend(), [](QChar character) {
        return character.unicode() < 0x20 || reserved.contains(character);
    });
}

} // namespace

bool windowsKeepsNames(const QString &windowsPath)
{
    // The names between the separators (either slash), empty ones left out, each looked at where
    // it stands in the path.
    QStringView last;
    bool first = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= windowsPath.size(); ++i) {
        if (i < windowsPath.size() && windowsPath.at(i) != u'\\' && windowsPath.at(i) != u'/')
            continue;
        const QStringView name = QStringView(windowsPath).sliced(start, i - start);
        start = i + 1;
        if (name.isEmpty())
            continue;
        const bool drive = first && isDriveName(name);
        first = false;
        last = name;
        if (drive || name == u"." || name == u"..")
            continue;
        if (name.endsWith(u'.') || name.endsWith(u' ') || holdsReservedCharacter(name))
            return false;
    }
    return last.isEmpty() || !isDeviceName(last);
}

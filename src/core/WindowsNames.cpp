#include "core/WindowsNames.h"

#include <QRegularExpression>
#include <QStringView>

namespace {

// A device name with any extension: CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, in any
// letter case; spaces before the extension make no difference to Windows.
bool isDeviceName(const QString &name)
{
    static const QRegularExpression device(
        QStringLiteral(R"(\A(con|prn|aux|nul|com[1-9]|lpt[1-9]) *(\..*)?\z)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return device.match(name).hasMatch();
}

bool isDriveName(QStringView name)
{
    return name.size() == 2 && name.at(1) == u':' && name.at(0).isLetter()
           && name.at(0).unicode() < 0x80;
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
        if (name.endsWith(u'.') || name.endsWith(u' '))
            return false;
    }
    return last.isEmpty() || !isDeviceName(last.toString());
}

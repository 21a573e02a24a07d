#include "core/WindowsNames.h"

#include <QRegularExpression>
#include <QStringList>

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

bool isDriveName(const QString &name)
{
    return name.size() == 2 && name.at(1) == u':' && name.at(0).isLetter()
           && name.at(0).unicode() < 0x80;
}

} // namespace

bool windowsKeepsNames(const QString &windowsPath)
{
    static const QRegularExpression separators(QStringLiteral(R"([\\/])"));
    const QStringList names = windowsPath.split(separators, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if ((i == 0 && isDriveName(name)) || name == u"." || name == u"..")
            continue;
        if (name.endsWith(u'.') || name.endsWith(u' '))
            return false;
    }
    return names.isEmpty() || !isDeviceName(names.constLast());
}

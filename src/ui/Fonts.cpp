#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
const QString Tahoma = QStringLiteral("Tahoma");
const char *const WineFontDirectory = "/usr/share/wine/fonts/";

void registerFromWine(const QString &family, std::initializer_list<const char *> files)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return;
    for (const char *file : files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(WineFontDirectory)
                                          + QLatin1String(file));
}

} // namespace

void registerDesignFonts()
{
    registerFromWine(Tahoma, {"tahoma.ttf", "tahomabd.ttf"});
}

void registerAboutFonts()
{
    static const bool registered =
        (registerFromWine(QStringLiteral("MS Sans Serif"), {"ms_sans_serif.ttf"}), true);
    Q_UNUSED(registered);
}

QFont designFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont tahoma(int pixelHeight, bool bold)
{
    return designFont(Tahoma, pixelHeight, bold);
}

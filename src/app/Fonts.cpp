/*
 * Makes fonts sized in pixels, and loads Tahoma from Wine's files when no installed family has
 * that name.
 */
#include "app/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
const QString Tahoma = QStringLiteral("Tahoma");
const char *const WineFontDirectory = "/usr/share/wine/fonts/";
} // namespace

void registerDesignFonts()
{
    if (QFontDatabase::families().contains(Tahoma, Qt::CaseInsensitive))
        return;
    // If a file is missing, addApplicationFont only returns -1, and Qt substitutes another family.
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(WineFontDirectory) + QLatin1String(file));
}

QFont designFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    // Pixels rather than points keep the height independent of the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont tahoma(int pixelHeight, bool bold)
{
    return designFont(Tahoma, pixelHeight, bold);
}

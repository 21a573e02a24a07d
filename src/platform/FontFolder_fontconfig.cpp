#include "platform/FontFolder.h"

#include <QDir>
#include <QFile>

#include <fontconfig/fontconfig.h>

bool systemHasFontFamily(const QString &family)
{
    return familiesMissingFromSystem({family}).isEmpty();
}

QStringList familiesMissingFromSystem(const QStringList &families)
{
    // The fonts fontconfig knows, each by every family name it has (a font may carry its name in
    // several languages). A look through them costs a fraction of a listing by pattern.
    QList<QByteArray> missing;
    for (const QString &family : families)
        missing << family.toUtf8();
    for (const FcSetName setName : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *fonts = FcConfigGetFonts(nullptr, setName);
        for (int font = 0; fonts && font < fonts->nfont && !missing.isEmpty(); ++font) {
            FcChar8 *value = nullptr;
            for (int n = 0;
                 FcPatternGetString(fonts->fonts[font], FC_FAMILY, n, &value) == FcResultMatch;
                 ++n) {
                missing.removeIf([value](const QByteArray &name) {
                    return FcStrCmpIgnoreCase(value,
                                              reinterpret_cast<const FcChar8 *>(name.constData()))
                           == 0;
                });
            }
        }
    }
    QStringList names;
    for (const QByteArray &name : std::as_const(missing))
        names << QString::fromUtf8(name);
    return names;
}

bool addFontFolderToProcess(const QString &folder, const QStringList &files)
{
    // Debian's fontconfig turns fonts of bitmaps only away (70-no-bitmaps.conf), as Wine's MS Sans
    // Serif is one; QFontDatabase::addApplicationFont takes any file. The folder's fonts are taken
    // whatever the system's choice, as the program asked for each of them.
    QByteArray rule = "<?xml version=\"1.0\"?>\n<fontconfig><selectfont><acceptfont>";
    for (const QString &file : files) {
        rule += "<pattern><patelt name=\"file\"><string>"
                + QFile::encodeName(QDir(folder).filePath(file).toHtmlEscaped())
                + "</string></patelt></pattern>";
    }
    rule += "</acceptfont></selectfont></fontconfig>\n";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                   reinterpret_cast<const FcChar8 *>(rule.constData()), FcFalse);
    const QByteArray path = QFile::encodeName(folder);
    return FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8 *>(path.constData()))
           == FcTrue;
}

QStringList wineFontFolders()
{
    return {QStringLiteral("/usr/share/wine/fonts/")};
}

#include "platform/FontFolder.h"

#include <QFile>

#include <fontconfig/fontconfig.h>

bool systemHasFontFamily(const QString &family)
{
    // The fonts fontconfig knows, each by every family name it has (a font may carry its name in
    // several languages). A look through them costs a fraction of a listing by pattern.
    const QByteArray name = family.toUtf8();
    const auto *wanted = reinterpret_cast<const FcChar8 *>(name.constData());
    for (const FcSetName setName : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *fonts = FcConfigGetFonts(nullptr, setName);
        for (int font = 0; fonts && font < fonts->nfont; ++font) {
            FcChar8 *value = nullptr;
            for (int n = 0;
                 FcPatternGetString(fonts->fonts[font], FC_FAMILY, n, &value) == FcResultMatch;
                 ++n) {
                if (FcStrCmpIgnoreCase(value, wanted) == 0)
                    return true;
            }
        }
    }
    return false;
}

bool addFontFolderToProcess(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8 *>(path.constData()))
           == FcTrue;
}

QStringList wineFontFolders()
{
    return {QStringLiteral("/usr/share/wine/fonts/")};
}

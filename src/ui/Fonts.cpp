#include "ui/Fonts.h"

#include "platform/FontEngine.h"
#include "platform/FontFolder.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>

#include <initializer_list>

namespace {
const QString Tahoma = QStringLiteral("Tahoma");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const char *const WineFontDirectory = "/usr/share/wine/fonts/";

// Wine's `files` of `family`, from the first folder that holds them, where the system has no
// such face that Qt draws.
void registerFromWine(const QString &family, std::initializer_list<const char *> files)
{
    if (systemHasFontFamily(family))
        return;
    const QStringList folders = wineFontFolders();
    for (const char *file : files) {
        for (const QString &folder : folders) {
            const QString path = folder + QLatin1String(file);
            if (QFileInfo::exists(path)) {
                QFontDatabase::addApplicationFont(path);
                break;
            }
        }
    }
}

// Wine's `files` through a folder of links to them in the user's cache, which fontconfig adds
// with the cache it keeps of it: from the second start on it reads that cache instead of the
// font files (QFontDatabase::addApplicationFont has fontconfig read every file at every start).
// Before Qt fills its font database, so that Qt finds the fonts among the system's. False where
// the folder cannot be made or added (a home that cannot be written, a system without
// fontconfig).
bool registerFromWineThroughCache(const QStringList &files)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return false;
    const QString folder = linkedFontFolder(cache + QStringLiteral("/scriptlotse/fonts"),
                                            QString::fromLatin1(WineFontDirectory), files);
    if (folder.isEmpty() || !addFontFolderToProcess(folder, files))
        return false;
    // When Qt drops its font database for a change of its application fonts (one removed, for
    // one), it has fontconfig forget every font the process added, the folder's too: the folder
    // goes back in before Qt fills its database again.
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                     [folder, files] { addFontFolderToProcess(folder, files); });
    return true;
}

// Wine's files of the faces the windows are designed in.
const QStringList TahomaFiles = {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")};
const QStringList MsSansSerifFiles = {QStringLiteral("ms_sans_serif.ttf")};

// Whether MS Sans Serif is known without registering it at the About window's first showing: the
// system has it, or it came with the design fonts' folder.
bool aboutFaceKnown = false;

// Tahoma and MS Sans Serif from Wine where the system has none, through the one cached folder.
// MS Sans Serif, which only the About window shows, costs a start next to nothing there (its
// fontconfig cache and one more face in Qt's database); registered later, one file by itself, it
// would have fontconfig read the file, and Qt drop every font engine it has made so far, the main
// window's too, and make them again. Where the folder cannot be made, or Qt's font database was
// filled before it came, Tahoma is registered file by file and MS Sans Serif is left for the
// About window.
void registerWineFaces()
{
    const QStringList missing = familiesMissingFromSystem({Tahoma, MsSansSerif});
    const bool tahomaMissing = missing.contains(Tahoma);
    const bool aboutFaceMissing = missing.contains(MsSansSerif);
    aboutFaceKnown = !aboutFaceMissing;
    if (missing.isEmpty())
        return;
    const QStringList files = (tahomaMissing ? TahomaFiles : QStringList())
                              + (aboutFaceMissing ? MsSansSerifFiles : QStringList());
    // Each face as Qt found it: fontconfig may still have turned one away.
    const QStringList known =
        registerFromWineThroughCache(files) ? QFontDatabase::families() : QStringList();
    aboutFaceKnown = !aboutFaceMissing || known.contains(MsSansSerif, Qt::CaseInsensitive);
    if (tahomaMissing && !known.contains(Tahoma, Qt::CaseInsensitive))
        registerFromWine(Tahoma, {"tahoma.ttf", "tahomabd.ttf"});
}

// Whether the bitmap face `family` is drawn as designed at `devicePixelRatio`: Qt knows it (not a
// stand-in it picked), and its pixels are the device's. MS Sans Serif has 13 pixels and no size
// twice or one and a half times that; under Wine, Qt's FreeType database takes it for a scalable
// face (Windows lists it among the TrueType fonts), and draws its 13-pixel letters wherever the
// text is laid out at 26 or 19.5, spread apart ("S c r i p t l o t s e").
bool drawnInItsOwnFace(const QString &family, qreal devicePixelRatio)
{
    return devicePixelRatio == 1 && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

void registerDesignFonts()
{
    // Once a process: what it registered stays for its life, and a later call, which would find
    // the faces among the process's own, would make the folder anew without them.
    static const bool registered = (registerWineFaces(), true);
    Q_UNUSED(registered);
}

void registerAboutFonts()
{
    static const bool registered =
        aboutFaceKnown || (registerFromWine(MsSansSerif, {"ms_sans_serif.ttf"}), true);
    Q_UNUSED(registered);
}

QFont designFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Wine's Tahoma carries one-bit bitmaps of its sizes from 8 to 16 pixels, which Windows' font
    // engine hands out when no smoothing is asked for; Qt draws them with strokes missing ("fos"
    // for "fps" at 9 pixels, and the 11-pixel text at a device pixel ratio of 1.5). Asked for
    // smoothed letters, it draws the outlines. Elsewhere the text is smoothed anyway.
    font.setStyleStrategy(QFont::PreferAntialias);
    if (scaledTextNeedsNoHinting() && qGuiApp && qGuiApp->devicePixelRatio() != 1)
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont tahoma(int pixelHeight, bool bold)
{
    return designFont(Tahoma, pixelHeight, bold);
}

QFont aboutFont(int cellHeight, bool bold, qreal devicePixelRatio)
{
    if (drawnInItsOwnFace(MsSansSerif, devicePixelRatio)) {
        QFont design = designFont(MsSansSerif, cellHeight, bold);
        // The face has no bold. Windows draws a bold of bitmaps with every letter one pixel wider
        // and its strokes drawn twice, a pixel apart: the spacing here, the strokes by the design
        // style (controls/WeightedText.h). Without the pixel, the letters touch.
        if (bold)
            design.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        return design;
    }
    // MS Sans Serif's sizes are its lines, a scalable face's its em. The bitmap face's 8-point
    // size is 13 pixels high and its em 11 pixels, as Microsoft Sans Serif's and Tahoma's are at
    // 8 points: the same text takes the same room in either.
    // The twin only where Qt draws it in itself, not in a face of its own choosing (a serif one
    // where the system has such).
    const QString twin = QStringLiteral("Microsoft Sans Serif");
    const int em = qRound(cellHeight * 11.0 / 13.0);
    const QFont twinFont = designFont(twin, em, bold);
    if (QFontInfo(twinFont).family().compare(twin, Qt::CaseInsensitive) == 0)
        return twinFont;
    return designFont(Tahoma, em, bold);
}

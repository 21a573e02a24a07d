#include "ui/Fonts.h"

#include "platform/FontFolder.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {
const QString Tahoma = QStringLiteral("Tahoma");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const char *const WineFontDirectory = "/usr/share/wine/fonts/";

void registerFromWine(const QString &family, std::initializer_list<const char *> files)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return;
    for (const char *file : files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(WineFontDirectory)
                                          + QLatin1String(file));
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

// Whether `font` is drawn in its own face at `devicePixelRatio`: a face Qt knows (not a stand-in
// it picked), scalable, or a bitmap face that has the size in device pixels and the weight.
bool drawnInItsOwnFace(const QFont &font, qreal devicePixelRatio)
{
    const QString family = font.family();
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    if (QFontDatabase::isSmoothlyScalable(family))
        return true;
    // The weight first: it is in Qt's font database, where the size takes a font engine, which
    // would be made for nothing where the weight is missing.
    const QStringList styles = QFontDatabase::styles(family);
    if (font.bold()
        && std::none_of(styles.cbegin(), styles.cend(), [&family](const QString &style) {
               return QFontDatabase::weight(family, style) >= QFont::Bold;
           }))
        return false;
    QFont onDevice = font;
    onDevice.setPixelSize(qRound(font.pixelSize() * devicePixelRatio));
    return QFontInfo(onDevice).pixelSize() == onDevice.pixelSize();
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
    return font;
}

QFont tahoma(int pixelHeight, bool bold)
{
    return designFont(Tahoma, pixelHeight, bold);
}

QFont aboutFont(int cellHeight, bool bold, qreal devicePixelRatio)
{
    const QFont design = designFont(MsSansSerif, cellHeight, bold);
    if (drawnInItsOwnFace(design, devicePixelRatio))
        return design;
    // MS Sans Serif's sizes are its lines, a scalable face's its em. The bitmap face's 8-point
    // size is 13 pixels high and its em 11 pixels, as Microsoft Sans Serif's and Tahoma's are at
    // 8 points: the same text takes the same room in either.
    const QString twin = QStringLiteral("Microsoft Sans Serif");
    const bool hasTwin = QFontDatabase::families().contains(twin, Qt::CaseInsensitive);
    return designFont(hasTwin ? twin : Tahoma, qRound(cellHeight * 11.0 / 13.0), bold);
}

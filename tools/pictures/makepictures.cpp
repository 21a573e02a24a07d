// makepictures: draws Scriptlotse's button glyphs, window icons and the donation picture.
//
//   makepictures <output directory>
//
// Every picture is drawn here with QPainter, so the artwork can be changed in code and redrawn
// with scripts/make-pictures. Shapes are drawn without antialiasing wherever a picture has a
// colour that the program turns transparent: a blended edge pixel would show as a coloured fringe.
//
// Each picture is written twice: as an ordinary image file (BMP or PNG, to look at, to install
// and to test against) and, as <name>.argb32, in the form the program compiles in and shows
// without decoding anything (see preparedPicture below).

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// ---------------------------------------------------------------------------------------------
// Drawing helpers

// A blank canvas for a picture that ends up as a 24-bit BMP. QPainter works on RGB32; the
// picture is turned into RGB888 just before it is saved.
QImage opaqueCanvas(int width, int height, QColor background)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

QImage transparentCanvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A gear wheel: a disc of radius `root` with straight-sided teeth reaching out to `outer`, and
// a round hole in the middle.
struct Gear
{
    QPointF centre;
    qreal outer, root, toothWidth, hole;
    int teeth;
};

QPainterPath gearShape(const Gear &gear)
{
    QPainterPath wheel;
    wheel.addEllipse(gear.centre, gear.root, gear.root);
    for (int i = 0; i < gear.teeth; ++i) {
        QPainterPath tooth;
        tooth.addRect(
            QRectF(-gear.toothWidth / 2, -gear.outer, gear.toothWidth, gear.outer - gear.root + 1));
        const QTransform turn =
            QTransform().translate(gear.centre.x(), gear.centre.y()).rotate(360.0 * i / gear.teeth);
        wheel = wheel.united(turn.map(tooth));
    }
    QPainterPath axle;
    axle.addEllipse(gear.centre, gear.hole, gear.hole);
    return wheel.subtracted(axle);
}

// The pixels a shape covers when it is filled without antialiasing.
class Coverage
{
public:
    Coverage(QSize size, const QPainterPath &shape) : mask(size, QImage::Format_Grayscale8)
    {
        mask.fill(0);
        QPainter m(&mask);
        m.fillPath(shape, Qt::white);
    }

    bool inside(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height()
               && mask.constScanLine(y)[x] != 0;
    }

    // A covered pixel next to an uncovered one (left, right, above or below).
    bool onEdge(int x, int y) const
    {
        return inside(x, y)
               && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1)
                   || !inside(x, y + 1));
    }

private:
    QImage mask;
};

// Fills `shape` without antialiasing and rings it with a one-pixel `edge` just inside its
// outline, around holes too. The ring is found on the pixels, so it is always one clean pixel
// wide whatever the shape.
void fillOutlined(QImage &image, const QPainterPath &shape, const QBrush &fill, QColor edge)
{
    {
        QPainter p(&image);
        p.fillPath(shape, fill);
    }
    const Coverage covered(image.size(), shape);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (covered.onEdge(x, y))
                image.setPixelColor(x, y, edge);
        }
    }
}

struct GearColours
{
    QBrush body;
    QColor light, dark, edge;
};

// A gear wheel. A large one is lit from the top left: inside its outline a light pixel row faces
// up and left, a dark one down and right (round the hole the other way about, as on a real
// rim). A small one has no room for that and keeps its plain body.
void drawGear(QImage &image, const Gear &gear, const GearColours &colours)
{
    const QPainterPath shape = gearShape(gear);
    fillOutlined(image, shape, colours.body, colours.edge);
    if (gear.outer < 10)
        return;
    const Coverage wheel(image.size(), shape);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!wheel.inside(x, y) || wheel.onEdge(x, y))
                continue;
            if (wheel.onEdge(x - 1, y) || wheel.onEdge(x, y - 1))
                image.setPixelColor(x, y, colours.light);
            else if (wheel.onEdge(x + 1, y) || wheel.onEdge(x, y + 1))
                image.setPixelColor(x, y, colours.dark);
        }
    }
}

struct Film
{
    int hole;       // side of a perforation square, in pixels
    int pitch;      // pixel steps from one perforation to the next
    int frameEvery; // pixel steps from one picture frame to the next
    QColor base, holes, frames;
};

// A strip of film: a dark band with a row of perforations along each long edge and picture
// frames between them. Its middle line starts at `start` and goes `steps` pixel steps in the
// direction `dir`, one of the eight neighbours of a pixel ((1, 0), (0, -1), (-1, -1), ...), so
// that perforations and frames fall on whole pixels even on a slanted strip.
void drawFilm(QPainter &p, QPointF start, QPoint dir, int steps, qreal width, const Film &film)
{
    const QPointF step(dir);
    const qreal stepLength = std::hypot(step.x(), step.y());
    const QPointF across = QPointF(-step.y(), step.x()) / stepLength; // unit vector
    const QPointF end = start + steps * step;
    const QPointF half = across * width / 2;

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(film.base);
    p.drawPolygon(QPolygonF{start + half, end + half, end - half, start - half});

    // Perforations and frames are upright squares and rectangles placed on whole pixels.
    const auto box = [](QPointF centre, QSizeF size) {
        const QPointF topLeft = centre - QPointF(size.width(), size.height()) / 2;
        return QRectF(QPointF(qRound(topLeft.x()), qRound(topLeft.y())), size);
    };
    const qreal margin = 1;
    const QPointF edge = across * (width / 2 - margin - film.hole / 2.0);
    const QSizeF holeSize(film.hole, film.hole);
    for (int k = film.pitch / 2; k <= steps - film.pitch / 2; k += film.pitch) {
        p.fillRect(box(start + k * step + edge, holeSize), film.holes);
        p.fillRect(box(start + k * step - edge, holeSize), film.holes);
    }

    const qreal frameWidth = width - 2 * (2 * margin + film.hole);
    if (frameWidth >= 2) {
        const bool slanted = dir.x() != 0 && dir.y() != 0;
        const qreal length = film.frameEvery - 1;
        const qreal square = qRound(frameWidth * 0.75);
        const QSizeF frameSize = slanted        ? QSizeF(square, square)
                                 : dir.x() != 0 ? QSizeF(length, frameWidth)
                                                : QSizeF(frameWidth, length);
        for (int k = film.frameEvery / 2; k <= steps - film.frameEvery / 2; k += film.frameEvery)
            p.fillRect(box(start + k * step, frameSize), film.frames);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The 16-colour window icon

// The classic 16-colour palette of Windows.
const QList<QRgb> windowsPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

int nearestPaletteIndex(QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < windowsPalette.size(); ++i) {
        const int dr = qRed(colour) - qRed(windowsPalette[i]);
        const int dg = qGreen(colour) - qGreen(windowsPalette[i]);
        const int db = qBlue(colour) - qBlue(windowsPalette[i]);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Reduces a drawing to the 16-colour palette: every pixel becomes either fully transparent
// (index 16) or one of the 16 colours, fully opaque.
QImage toSixteenColours(const QImage &drawing)
{
    const QImage argb = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    QList<QRgb> table = windowsPalette;
    table << qRgba(0, 0, 0, 0);
    indexed.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            indexed.setPixel(x, y, qAlpha(pixel) < 128 ? 16 : nearestPaletteIndex(pixel));
        }
    }
    return indexed;
}

// The program icon: a grey gear wheel in front of film. The small icon has one strip across
// its top; the larger ones fan out two or three strips from behind the gear.
QImage programIcon(int size)
{
    struct Strip
    {
        QPointF start;
        QPoint dir;
        int steps;
    };
    struct Layout
    {
        QList<Strip> strips; // back to front
        qreal stripWidth;
        Film film;
        Gear gear;
    };
    const QColor black(0, 0, 0), white(255, 255, 255), teal(0, 128, 128);
    const Layout layout =
        size <= 16 ? Layout{{{{0, 4}, {1, 0}, 16}},
                            8,
                            {1, 2, 4, black, white, teal},
                            {{8.5, 9.5}, 6.5, 5.0, 3, 1.6, 8}}
        : size <= 32
            ? Layout{{{{22, 22}, {-1, -1}, 22}, {{25, 20}, {-1, 0}, 25}},
                     12,
                     {2, 4, 8, black, white, teal},
                     {{20, 20}, 11, 8, 4, 3, 8}}
            : Layout{{{{30, 34}, {0, -1}, 34}, {{33, 33}, {-1, -1}, 33}, {{34, 30}, {-1, 0}, 34}},
                     14,
                     {2, 4, 8, black, white, teal},
                     {{30, 30}, 16, 12, 5, 4.5, 10}};

    QImage image = transparentCanvas(size);
    {
        QPainter p(&image);
        for (const Strip &strip : layout.strips)
            drawFilm(p, strip.start, strip.dir, strip.steps, layout.stripWidth, layout.film);
    }
    drawGear(image, layout.gear, {QColor(192, 192, 192), white, QColor(128, 128, 128), black});
    return toSixteenColours(image);
}

// An ICO file holding the given 16-colour icons as classic 4-bit bitmaps with a transparency
// mask, the form every Windows version and every icon reader understands.
QByteArray icoFile(const QList<QImage> &icons)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    const auto colourRowBytes = [](int width) { return (width * 4 + 31) / 32 * 4; };
    const auto maskRowBytes = [](int width) { return (width + 31) / 32 * 4; };
    const auto pixelBytes = [&](const QImage &icon) {
        return (colourRowBytes(icon.width()) + maskRowBytes(icon.width())) * icon.height();
    };
    // Header, palette, colour rows and mask rows.
    const auto bitmapSize = [&](const QImage &icon) { return 40 + 16 * 4 + pixelBytes(icon); };

    // Directory: header, then one entry per icon.
    out << quint16(0) << quint16(1) << quint16(icons.size());
    quint32 offset = 6 + 16 * icons.size();
    for (const QImage &icon : icons) {
        out << quint8(icon.width()) << quint8(icon.height()) << quint8(16) << quint8(0)
            << quint16(1) << quint16(4) << quint32(bitmapSize(icon)) << quint32(offset);
        offset += bitmapSize(icon);
    }

    for (const QImage &icon : icons) {
        const int w = icon.width();
        const int h = icon.height();
        // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
        out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(4) << quint32(0)
            << quint32(pixelBytes(icon)) << qint32(0) << qint32(0) << quint32(16) << quint32(0);
        for (QRgb c : windowsPalette)
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);

        const auto isTransparent = [&icon](int x, int y) { return icon.pixelIndex(x, y) >= 16; };
        // Colour rows, bottom row first, two pixels a byte; transparent pixels are black.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(colourRowBytes(w), '\0');
            for (int x = 0; x < w; ++x) {
                const int index = isTransparent(x, y) ? 0 : icon.pixelIndex(x, y);
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
            out.writeRawData(row.constData(), row.size());
        }
        // Mask rows, bottom row first, a set bit for each transparent pixel.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskRowBytes(w), '\0');
            for (int x = 0; x < w; ++x) {
                if (isTransparent(x, y))
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
            out.writeRawData(row.constData(), row.size());
        }
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// Button glyphs

// The hand-off button: a thick black arrow pointing at a gear wheel in front of a film strip.
// The bottom-left pixel's green is made transparent by the button.
QImage handoffGlyph()
{
    const QColor keyGreen(0, 255, 0);
    QImage image = opaqueCanvas(56, 18, keyGreen);
    {
        QPainter p(&image);
        // Arrow: a four-pixel shaft and a head that narrows by a pixel per column to its tip.
        p.fillRect(QRect(1, 7, 12, 4), Qt::black);
        for (int i = 0; i <= 6; ++i)
            p.fillRect(QRect(13 + i, 2 + i, 1, 14 - 2 * i), Qt::black);

        drawFilm(p, QPointF(23, 9), QPoint(1, 0), 33, 14,
                 {2, 4, 8, QColor(40, 40, 44), QColor(230, 230, 225), QColor(96, 128, 168)});
    }
    QLinearGradient shade(QPointF(33, 1), QPointF(49, 17));
    shade.setColorAt(0.0, QColor(240, 240, 240));
    shade.setColorAt(1.0, QColor(112, 112, 118));
    drawGear(image, {{41, 9}, 8.4, 6.2, 4, 2.2, 8}, {shade, {}, {}, QColor(40, 40, 44)});
    return image;
}

// The open-video button: an open yellow folder with a grey sheet in it and a dark shadow.
// The bottom-left pixel's white is made transparent by the button.
QImage openGlyph()
{
    QImage image = opaqueCanvas(23, 20, Qt::white);
    const QColor outline(72, 56, 16);
    const QPolygonF back{{1, 18}, {1, 4}, {2, 3}, {7, 3}, {9, 5}, {17, 5}, {17, 18}};
    const QPolygonF front{{1, 18}, {5, 10}, {22, 10}, {18, 18}};

    {
        // The shadow: the folder's outline again, a pixel to the right and below.
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 96, 96));
        p.drawPolygon(back.translated(1, 1));
        p.drawPolygon(front.translated(1, 1));
    }
    QPainterPath backPath;
    backPath.addPolygon(back);
    fillOutlined(image, backPath, QColor(220, 168, 40), outline);

    QPainterPath sheet;
    sheet.addRect(4, 6, 11, 8);
    fillOutlined(image, sheet, QColor(208, 208, 212), QColor(128, 128, 132));
    {
        QPainter p(&image);
        for (int y = 8; y <= 10; y += 2)
            p.fillRect(QRect(6, y, 7, 1), QColor(150, 150, 156));
    }

    QPainterPath frontPath;
    frontPath.addPolygon(front);
    QLinearGradient flap(0, 10, 0, 18);
    flap.setColorAt(0.0, QColor(255, 236, 140));
    flap.setColorAt(1.0, QColor(240, 192, 48));
    fillOutlined(image, frontPath, flap, outline);
    return image;
}

// ---------------------------------------------------------------------------------------------
// About window

// A blank bank card with darker edges and cut-off corners.
void drawCard(QPainter &p, QRect card, QColor body, QColor edge, QColor background)
{
    p.fillRect(card, edge);
    p.fillRect(card.adjusted(1, 1, -1, -1), body);
    for (QPoint corner : {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()})
        p.fillRect(QRect(corner, QSize(1, 1)), background);
}

// A small white arrow, `length` long, pointing right (`direction` 1) or left (-1), its tip
// at `tip`.
void drawSmallArrow(QPainter &p, QPoint tip, int length, int direction, QColor colour)
{
    for (int i = 0; i < 3; ++i) // head
        p.fillRect(QRect(tip.x() - direction * i, tip.y() - i, 1, 2 * i + 1), colour);
    const int tail = tip.x() - direction * (length - 1);
    p.fillRect(QRect(QPoint(qMin(tail, tip.x() - direction * 3), tip.y()),
                     QPoint(qMax(tail, tip.x() - direction * 3), tip.y())),
               colour);
}

// The donation picture of the About window: a golden pill-shaped button (the window writes
// "Donate" on it) above a row of five generic card and bank-transfer logos. The bottom-left
// pixel's magenta-pink is made transparent.
QImage donatePicture()
{
    const QColor key(255, 0, 128);
    QImage image = opaqueCanvas(127, 48, key);

    // Pixels 15 to 112 across and 1 to 26 down: the window's button (17 to 111, 3 to 24) lies
    // inside it.
    QPainterPath pill;
    pill.addRoundedRect(QRectF(15, 1, 98, 26), 13, 13);
    QLinearGradient gold(0, 1, 0, 27);
    gold.setColorAt(0.0, QColor(255, 244, 196));
    gold.setColorAt(0.45, QColor(255, 222, 120));
    gold.setColorAt(1.0, QColor(246, 184, 52));
    fillOutlined(image, pill, gold, QColor(168, 112, 16));

    QPainter p(&image);
    const QColor white(255, 255, 255);
    // Five cards across pixels 1 to 125, 30 to 46 down. Each card's design sits on a 20 x 13
    // face two pixels below its top.
    const QSize cardSize(21, 17);
    const auto cardAt = [&](int i) { return QRect(QPoint(1 + i * 26, 30), cardSize); };
    const auto faceOf = [](QRect card) { return QRect(card.left(), card.top() + 2, 20, 13); };

    // 1: blue card with a white band.
    QRect card = cardAt(0);
    QRect face;
    drawCard(p, card, QColor(28, 72, 176), QColor(12, 40, 112), key);
    face = faceOf(card);
    p.fillRect(face.left() + 1, face.top() + 4, 18, 4, white);
    p.fillRect(face.left() + 3, face.top() + 5, 8, 2, QColor(28, 72, 176));
    p.fillRect(face.left() + 13, face.top() + 10, 4, 1, QColor(250, 200, 40));

    // 2: dark card with a red and an orange circle overlapping.
    card = cardAt(1);
    drawCard(p, card, QColor(44, 44, 56), QColor(20, 20, 28), key);
    face = faceOf(card);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 16, 40));
    p.drawEllipse(QRect(face.left() + 3, face.top() + 2, 9, 9));
    p.setBrush(QColor(255, 160, 0));
    p.drawEllipse(QRect(face.left() + 8, face.top() + 2, 9, 9));
    p.setClipRegion(QRegion(QRect(face.left() + 3, face.top() + 2, 9, 9), QRegion::Ellipse));
    p.setBrush(QColor(255, 96, 0));
    p.drawEllipse(QRect(face.left() + 8, face.top() + 2, 9, 9));
    p.setClipping(false);

    // 3: black card with a gold chip and a row of digits.
    card = cardAt(2);
    drawCard(p, card, QColor(36, 36, 40), QColor(8, 8, 12), key);
    face = faceOf(card);
    p.fillRect(face.left() + 3, face.top() + 3, 5, 4, QColor(224, 184, 72));
    p.fillRect(face.left() + 5, face.top() + 3, 1, 4, QColor(160, 120, 32));
    p.fillRect(face.left() + 3, face.top() + 5, 5, 1, QColor(160, 120, 32));
    for (int x = 3; x <= 15; x += 3)
        p.fillRect(face.left() + x, face.top() + 9, 2, 1, QColor(190, 190, 196));

    // 4: green bank-transfer card, two arrows going opposite ways.
    card = cardAt(3);
    drawCard(p, card, QColor(24, 144, 72), QColor(8, 88, 40), key);
    face = faceOf(card);
    drawSmallArrow(p, QPoint(face.left() + 15, face.top() + 4), 11, 1, white);
    drawSmallArrow(p, QPoint(face.left() + 4, face.top() + 8), 11, -1, white);

    // 5: grey card with a magnetic stripe and a signature panel.
    card = cardAt(4);
    drawCard(p, card, QColor(184, 186, 192), QColor(112, 114, 120), key);
    face = faceOf(card);
    p.fillRect(face.left() + 1, face.top() + 2, 18, 3, QColor(40, 40, 44));
    p.fillRect(face.left() + 3, face.top() + 7, 10, 3, QColor(244, 244, 236));
    p.fillRect(face.left() + 4, face.top() + 8, 7, 1, QColor(150, 150, 160));
    return image;
}

// The About window's icon, 16 colours with a transparency mask: a grey gear wheel in front of
// an upright strip of film, in black, light grey and dark grey.
QImage aboutIcon()
{
    const QColor black(0, 0, 0), lightGrey(192, 192, 192), darkGrey(128, 128, 128);
    QImage image = transparentCanvas(16);
    {
        QPainter p(&image);
        drawFilm(p, {4, 0}, {0, 1}, 16, 8, {1, 2, 4, black, lightGrey, darkGrey});
    }
    drawGear(image, {{9.5, 9.5}, 6.5, 5.0, 3.0, 1.6, 8}, {lightGrey, lightGrey, darkGrey, black});
    return toSixteenColours(image);
}

// ---------------------------------------------------------------------------------------------

bool failed = false;

void save(const QImage &image, const QDir &dir, const QString &name)
{
    // The BMP glyphs are stored 24 bits a pixel, without an alpha channel.
    const QImage out = name.endsWith(".bmp") ? image.convertToFormat(QImage::Format_RGB888) : image;
    if (!out.save(dir.filePath(name))) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(dir.filePath(name)));
        failed = true;
    }
}

void save(const QByteArray &bytes, const QDir &dir, const QString &name)
{
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(dir.filePath(name)));
        failed = true;
    }
}

// A button picture as the program shows it: the colour of its bottom-left pixel left out (fully
// transparent), every other pixel opaque.
QImage withoutCornerColour(const QImage &picture)
{
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb corner = shown.pixel(0, shown.height() - 1) & RGB_MASK;
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            line[x] = (line[x] & RGB_MASK) == corner ? 0 : line[x] | 0xff000000u;
    }
    return shown;
}

// The form the program reads: width and height, then the pixels row by row as the painter draws
// them (QImage::Format_ARGB32_Premultiplied), every number 32 bits little-endian.
QByteArray preparedPicture(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(8 + 4 * qsizetype(image.width()) * image.height(), '\0');
    qToLittleEndian<quint32>(quint32(image.width()), bytes.data());
    qToLittleEndian<quint32>(quint32(image.height()), bytes.data() + 4);
    for (int y = 0; y < image.height(); ++y)
        qToLittleEndian<quint32>(image.constScanLine(y), image.width(),
                                 bytes.data() + 8 + 4 * qsizetype(y) * image.width());
    return bytes;
}

// A picture in both forms: `name` + `suffix` to look at, `name`.argb32 as the program shows it.
void saveBoth(const QImage &image, const QImage &shown, const QDir &dir, const QString &name,
              const QString &suffix)
{
    save(image, dir, name + suffix);
    save(preparedPicture(shown), dir, name + ".argb32");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "makepictures: cannot create %s\n", argv[1]);
        return 1;
    }

    for (const auto &[name, glyph] : {std::pair{"handoff", handoffGlyph()}, {"open", openGlyph()}})
        saveBoth(glyph, withoutCornerColour(glyph), dir, name, ".bmp");

    QList<QImage> icons;
    for (int size : {16, 32, 48}) {
        icons << programIcon(size);
        saveBoth(icons.last(), icons.last(), dir, QString("scriptlotse-%1").arg(size), ".png");
    }
    save(icoFile(icons), dir, "scriptlotse.ico");

    const QImage donate = donatePicture();
    saveBoth(donate, withoutCornerColour(donate), dir, "donate", ".bmp");
    const QImage about = aboutIcon();
    saveBoth(about, about, dir, "about-16", ".png");
    return failed ? 1 : 0;
}

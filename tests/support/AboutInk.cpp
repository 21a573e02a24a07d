// Shows the About window as the program does, at whatever resolution the system gives, grabs it
// and writes to the file named as its argument (console output does not reach a pipe under Wine)
// where the ink of its name and of its two links lies, in device pixels:
//   window <width> <height>
//   <label> <left> <top> <right> <bottom> <runs>
//   # <label>: <the face drawn> <its pixel size> ...
// where <runs> counts the groups of inked columns side by side (letters that touch make one).
// tests/about-at-two-dpis compares two such runs.
#include "AppUnderTest.h"

#include "platform/FontEngine.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextStream>

namespace {

struct Ink
{
    QRect box;
    int runs = 0;
};

// The pixels darker than the window's background within `area` of `image`.
Ink inkIn(const QImage &image, const QRect &area)
{
    Ink ink;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool inked = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink.box |= QRect(x, y, 1, 1);
                inked = true;
            }
        }
        if (inked && !inRun)
            ++ink.runs;
        inRun = inked;
    }
    return ink;
}

} // namespace

int main(int argc, char *argv[])
{
    // With the program's choice of font engine (under Wine, FreeType).
    chooseFontEngine();
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    AppUnderTest app;
    AboutWindow *about = app.aboutWindow();
    about->show();
    if (!QTest::qWaitForWindowExposed(about))
        return 1;
    const QImage image = about->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QTextStream out(&file);
    out << "window " << image.width() << ' ' << image.height() << '\n';
    const QString designFace = QStringLiteral("MS Sans Serif");
    out << "# " << designFace << (QFontDatabase::families().contains(designFace) ? "" : " missing")
        << (QFontDatabase::isSmoothlyScalable(designFace) ? ", taken for scalable" : "") << '\n';
    for (QLabel *label : {about->programNameLabel, about->authorLink, about->webLink}) {
        const QRect geometry(label->mapTo(about, QPoint()), label->size());
        const QRect area(qFloor(geometry.left() * ratio), qFloor(geometry.top() * ratio),
                         qFloor(geometry.width() * ratio), qFloor(geometry.height() * ratio));
        const Ink ink = inkIn(image, area & image.rect());
        out << label->objectName() << ' ' << ink.box.left() << ' ' << ink.box.top() << ' '
            << ink.box.right() << ' ' << ink.box.bottom() << ' ' << ink.runs << '\n';
        const QFontInfo face(label->font());
        out << "# " << label->objectName() << ": " << face.family() << ' ' << face.pixelSize()
            << (face.bold() ? " bold" : "") << " at a device pixel ratio of " << ratio << '\n';
    }
    return 0;
}

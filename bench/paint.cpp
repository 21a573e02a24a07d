// Paint benchmark: what one paint of a flat button costs, against the floor of a plain QPainter
// call that leaves the same pixels, in alternating rounds of one run:
// - a 95 x 22 bitmap with a transparent colour (its masks built at the first paint and kept),
//   against QPainter::drawImage of the same picture masked once beforehand;
// - the caption as the About window paints it ("Donate" in bold Tahoma 17 px, dark blue, on the
//   donation picture, no bitmap of its own), against QPainter::drawText of the same text at the
//   same place in the same font and colour.
// Each pair must leave the same pixels, or the comparison means nothing.
#include "controls/FlatButton.h"
#include "ui/Fonts.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 41;
constexpr int PaintsPerRound = 400;
const QRgb GroupBoxColour = qRgb(240, 240, 240);

// The picture under the About window's donate button: 95 x 22 pixels from (17, 3) of the donation
// picture. Its bottom-left pixel, the transparent colour, is the picture's pink.
QImage donateBitmap()
{
    return QImage(QStringLiteral(":/drawn/donate.bmp"))
        .copy(17, 3, 95, 22)
        .convertToFormat(QImage::Format_RGB32);
}

QImage premasked(const QImage &bitmap)
{
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((bitmap.pixel(x, y) & RGB_MASK) == (key & RGB_MASK))
                image.setPixel(x, y, 0);
    return image;
}

QImage freshTarget()
{
    QImage target(95, 22, QImage::Format_RGB32);
    target.fill(GroupBoxColour);
    return target;
}

// What lies under the About window's donate button: the donation picture on the group box.
QImage donateBackground(const QImage &masked)
{
    QImage target = freshTarget();
    QPainter painter(&target);
    painter.drawImage(0, 0, masked);
    return target;
}

// The caption's floor: one drawText of the button's caption where the button puts it, its line
// centred in the button's width and its one-line box in the button's height.
struct PlainCaption
{
    QFont font;
    QColor colour;
    QString text;
    QPoint baseline;

    PlainCaption(const QFont &captionFont, const QColor &textColour, const QString &caption)
        : font(captionFont), colour(textColour), text(caption)
    {
        const QFontMetrics metrics(font);
        const int top = (22 - metrics.height()) / 2;
        baseline = QPoint((95 - metrics.horizontalAdvance(text)) >> 1, top + metrics.ascent());
    }

    void paint(QPainter &painter) const
    {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(baseline, text);
    }
};

// Nanoseconds per paint of one round.
double timeRound(const std::function<void(QPainter &)> &paint, const QImage &background)
{
    QImage target = background;
    QPainter painter(&target);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < PaintsPerRound; ++i)
        paint(painter);
    return double(timer.nsecsElapsed()) / PaintsPerRound;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();

    const QImage bitmap = donateBitmap();
    const QImage masked = premasked(bitmap);

    FlatButton button;
    button.resize(95, 22);
    button.setLook(FlatButton::FrameNever);
    button.setBitmap(bitmap);

    // The About window's donate button, as its window sets it up.
    const QColor captionColour(0, 0, 128);
    FlatButton captioned;
    captioned.resize(95, 22);
    captioned.setLook(FlatButton::FrameNever);
    captioned.setFont(tahoma(17, true));
    QPalette palette = captioned.palette();
    palette.setColor(QPalette::WindowText, captionColour);
    captioned.setPalette(palette);
    captioned.setCaption(QStringLiteral("Donate"));
    const PlainCaption plainCaption(captioned.font(), captionColour, captioned.caption());

    const auto paintButton = [&](QPainter &painter) { button.paint(painter); };
    const auto paintPremasked = [&](QPainter &painter) { painter.drawImage(0, 0, masked); };
    const auto paintCaption = [&](QPainter &painter) { captioned.paint(painter); };
    const auto paintDrawText = [&](QPainter &painter) { plainCaption.paint(painter); };

    // Each pair must give the same picture.
    const auto samePixels = [](const auto &paintA, const auto &paintB, const QImage &background) {
        QImage a = background;
        QImage b = background;
        {
            QPainter onA(&a);
            paintA(onA);
            QPainter onB(&b);
            paintB(onB);
        }
        return a == b;
    };
    const QImage plain = freshTarget();
    const QImage picture = donateBackground(masked);
    const bool bitmapSame = samePixels(paintButton, paintPremasked, plain);
    const bool captionSame = samePixels(paintCaption, paintDrawText, picture);

    std::vector<double> buttonTimes, premaskedTimes, captionTimes, drawTextTimes;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate the order, so that neither side always runs warm.
        if (round % 2 == 0) {
            buttonTimes.push_back(timeRound(paintButton, plain));
            premaskedTimes.push_back(timeRound(paintPremasked, plain));
            captionTimes.push_back(timeRound(paintCaption, picture));
            drawTextTimes.push_back(timeRound(paintDrawText, picture));
        } else {
            drawTextTimes.push_back(timeRound(paintDrawText, picture));
            captionTimes.push_back(timeRound(paintCaption, picture));
            premaskedTimes.push_back(timeRound(paintPremasked, plain));
            buttonTimes.push_back(timeRound(paintButton, plain));
        }
    }

    const double buttonNs = median(buttonTimes);
    const double premaskedNs = median(premaskedTimes);
    const double captionNs = median(captionTimes);
    const double drawTextNs = median(drawTextTimes);
    std::printf("Paint benchmark: 95 x 22 target, %d rounds of %d paints, medians\n", Rounds,
                PaintsPerRound);
    std::printf("  FlatButton::paint, 95 x 22 bitmap      %8.2f us per paint\n", buttonNs / 1000);
    std::printf("  QPainter::drawImage, premasked image    %8.2f us per paint\n",
                premaskedNs / 1000);
    std::printf("  ratio                                   %8.2f\n", buttonNs / premaskedNs);
    std::printf("  same pixels both ways: %s\n", bitmapSame ? "yes" : "NO");
    std::printf("  FlatButton::paint, caption \"Donate\"    %8.2f us per paint\n",
                captionNs / 1000);
    std::printf("  QPainter::drawText, same text and place %8.2f us per paint\n",
                drawTextNs / 1000);
    std::printf("  ratio                                   %8.2f\n", captionNs / drawTextNs);
    std::printf("  same pixels both ways: %s\n", captionSame ? "yes" : "NO");
    return bitmapSame && captionSame ? 0 : 1;
}

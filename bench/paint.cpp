// Paint benchmark: what one paint of a flat button costs when it draws a 95 x 22 bitmap with a
// transparent colour (its masks built at the first paint and kept), against the floor, a plain
// QPainter::drawImage of the same picture masked once beforehand. Both paint onto the same kind
// of target, in alternating rounds of one run, and must leave the same pixels.
#include "controls/OutlookBtn.h"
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

// Nanoseconds per paint of one round.
double timeRound(const std::function<void(QPainter &)> &paint)
{
    QImage target = freshTarget();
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

    TOutlookBtn button;
    button.resize(95, 22);
    button.setLookStyle(TOutlookBtn::bsNone);
    button.setBitmap(bitmap);

    TOutlookBtn captioned;
    captioned.resize(95, 22);
    captioned.setLookStyle(TOutlookBtn::bsNone);
    captioned.setFont(tahoma(17, true));
    captioned.setCaption(QStringLiteral("Donate"));

    const auto paintButton = [&](QPainter &painter) { button.Paint(painter); };
    const auto paintCaption = [&](QPainter &painter) { captioned.Paint(painter); };
    const auto paintPremasked = [&](QPainter &painter) { painter.drawImage(0, 0, masked); };

    // Both ways must give the same picture, or the comparison means nothing.
    QImage viaButton = freshTarget();
    QImage viaDrawImage = freshTarget();
    {
        QPainter a(&viaButton);
        paintButton(a);
        QPainter b(&viaDrawImage);
        paintPremasked(b);
    }
    const bool samePixels = viaButton == viaDrawImage;

    std::vector<double> buttonTimes, premaskedTimes, captionTimes;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate the order, so that neither side always runs warm.
        if (round % 2 == 0) {
            buttonTimes.push_back(timeRound(paintButton));
            premaskedTimes.push_back(timeRound(paintPremasked));
        } else {
            premaskedTimes.push_back(timeRound(paintPremasked));
            buttonTimes.push_back(timeRound(paintButton));
        }
        captionTimes.push_back(timeRound(paintCaption));
    }

    const double buttonNs = median(buttonTimes);
    const double premaskedNs = median(premaskedTimes);
    std::printf("Paint benchmark: 95 x 22 target, %d rounds of %d paints, medians\n", Rounds,
                PaintsPerRound);
    std::printf("  TOutlookBtn::Paint, 95 x 22 bitmap      %8.2f us per paint\n", buttonNs / 1000);
    std::printf("  QPainter::drawImage, premasked image    %8.2f us per paint\n",
                premaskedNs / 1000);
    std::printf("  ratio                                   %8.1f\n", buttonNs / premaskedNs);
    std::printf("  TOutlookBtn::Paint, caption \"Donate\"    %8.2f us per paint\n",
                median(captionTimes) / 1000);
    std::printf("  same pixels both ways: %s\n", samePixels ? "yes" : "NO");
    return samePixels ? 0 : 1;
}

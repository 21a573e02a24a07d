#pragma once

#include <QProxyStyle>

// The look the windows are designed for, the same on every desktop.
//
// It is Qt's "Windows" style, which draws the classic desktop controls the windows were laid out
// for: group boxes whose frame line runs through the middle of their caption (so controls placed
// a line below the box's top sit clear of it), sunken edit boxes, raised buttons. Other styles
// put the caption above the frame and push the frame down onto the controls.
//
// On top of it, 13-pixel check box and radio button indicators with the caption a few pixels
// after them, as designed; larger ones with a wider gap would push captions such as "Other" past
// their designed width.
class DesignStyle : public QProxyStyle
{
public:
    DesignStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;

    // The default button's dark frame runs round the button's whole rectangle, and its pressed
    // panel fills all that lies within: the base style leaves out the right column and the bottom
    // row of each.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

    // The line along the menu bar's bottom runs under the menu titles as well: the base style
    // draws it with the empty area only, and at device pixel ratios above 1 the titles' rounded
    // areas take its row.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

    // Bold captions (group box titles, labels, push buttons) read bold in every face: see
    // controls/WeightedText.h.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // Open menus are windows of their own, which Qt gives the desktop's menu font (under Wine a
    // serif face) rather than the font of the window they open from: they get the application's
    // font, the design font, as the menu bar has.
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;

    // Every menu bar asks for its overflow button's icon when it is made, though the button
    // shows only when the menus do not fit; the icon is made when it is first used instead.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

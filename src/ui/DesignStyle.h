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

    // Every menu bar asks for its overflow button's icon when it is made, though the button
    // shows only when the menus do not fit; the icon is made when it is first used instead.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

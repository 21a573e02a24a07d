#pragma once

#include <QProxyStyle>

// The look the windows are designed for, on top of the desktop's style.
//
// The windows are laid out for 13-pixel check box and radio button indicators with the caption a
// few pixels after them, as on the desktop they were designed for. Qt's styles draw larger ones
// with a wider gap, which would push captions such as "Other" past their designed width.
class DesignStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;

    // Every menu bar asks for its overflow button's icon when it is made, though the button
    // shows only when the menus do not fit; the icon is made when it is first used instead.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

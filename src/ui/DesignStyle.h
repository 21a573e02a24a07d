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
};

#include "app/Startup.h"

#include "app/Fonts.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// The windows are laid out for 13-pixel check box and radio button indicators with the caption a
// few pixels after them, as on the desktop they were designed for. Qt's styles draw larger ones
// with a wider gap, which would push captions such as "Other" past their designed width.
class DesignStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        switch (metric) {
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return 4;
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Scriptlotse"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Scriptlotse"));
    registerDesignFonts();
    // The windows are designed in Tahoma 8 point; starting every control in it spares Qt
    // loading and laying out the desktop's default font first.
    QApplication::setFont(tahoma(11));
    if (!dynamic_cast<DesignStyle *>(QApplication::style()))
        QApplication::setStyle(new DesignStyle);
}

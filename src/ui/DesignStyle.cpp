#include "ui/DesignStyle.h"

#include "ui/DeferredIcon.h"

#include <QPointer>
#include <QStyleFactory>

// Qt builds the "Windows" style into every copy of its widgets library, on Linux and Windows
// alike; should it be missing, the proxy falls back to the desktop's style.
DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("windows"))) {}

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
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

QIcon DesignStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton || option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The icon depends on the layout direction only, which the base style reads from the
    // application when there is no option.
    return deferredIcon([base = QPointer<QStyle>(baseStyle())] {
        return base ? base->standardIcon(SP_ToolBarHorizontalExtensionButton) : QIcon();
    });
}

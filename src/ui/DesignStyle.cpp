#include "ui/DesignStyle.h"

#include "ui/DeferredIcon.h"

#include "controls/WeightedText.h"

#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

// A one-pixel line along the inside of `rect`'s edges.
void outline(QPainter *painter, const QRect &rect, const QColor &colour)
{
    painter->fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter->fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter->fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

} // namespace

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

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == PE_FrameDefaultButton) {
        outline(painter, option->rect, option->palette.shadow().color());
        return;
    }
    if (element == PE_PanelButtonCommand && button
        && button->features.testFlag(QStyleOptionButton::DefaultButton)
        && option->state.testFlag(State_Sunken)) {
        painter->fillRect(option->rect, option->palette.button());
        outline(painter, option->rect, option->palette.dark().color());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DesignStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The base style draws the line for a main window's menu bar, in the empty area only; the
    // same line is drawn again over the whole bar, the titles drawn before included.
    if (element != CE_MenuBarEmptyArea || !widget
        || !qobject_cast<const QMainWindow *>(widget->parentWidget()))
        return;
    painter->save();
    painter->setClipping(false);
    painter->setPen(QPen(option->palette.dark().color()));
    painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
    painter->restore();
}

void DesignStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                               const QPalette &palette, bool enabled, const QString &text,
                               QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    const qreal pixel = devicePixel(*painter);
    if (!boldNeedsEmboldening(painter->font(), 1 / pixel))
        return;
    painter->save();
    painter->translate(pixel, 0);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->restore();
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

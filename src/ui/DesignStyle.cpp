#include "ui/DesignStyle.h"

#include "ui/DeferredIcon.h"

#include "controls/WeightedText.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <optional>

namespace {

// A one-pixel line along the inside of `rect`'s edges.
void outline(QPainter *painter, const QRect &rect, const QColor &colour)
{
    painter->fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter->fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter->fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

// The one colour that `widget` stands on: the background of the nearest widget, itself included,
// that paints its own background (a window always does); nothing where that is not one opaque
// colour.
std::optional<QColor> flatBackground(const QWidget *widget)
{
    for (const QWidget *below = widget; below; below = below->parentWidget()) {
        if (!below->autoFillBackground() && !below->isWindow())
            continue;
        const QBrush brush = below->palette().brush(below->backgroundRole());
        if (below->testAttribute(Qt::WA_TranslucentBackground)
            || below->testAttribute(Qt::WA_NoSystemBackground) || brush.style() != Qt::SolidPattern
            || brush.color().alpha() != 255)
            return std::nullopt;
        return brush.color();
    }
    return std::nullopt;
}

// The colours of `palette`'s current group, as one number: two palettes that differ only where
// they are not in use (a caption's colour set on a radio button) draw the same indicator. A
// palette with a brush that is not one colour keeps a number of its own.
quint64 paletteColoursKey(const QPalette &palette)
{
    size_t hash = 0;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush &brush = palette.brush(QPalette::ColorRole(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
            return palette.cacheKey();
        hash = qHashMulti(hash, int(brush.style()), quint64(brush.color().rgba64()));
    }
    return hash;
}

// Draws the radio button indicator of `option` as the base style does, from a picture of it kept
// for each look: the base style fills its circles as painter paths, which costs far more than
// copying a picture, and a window shows several radio buttons in a few looks only. The picture
// holds the indicator on the colour below it, blended exactly as when drawn in place, and so is
// taken only where the radio button stands on one colour. False where it was not drawn.
bool drawKeptRadioIndicator(const QStyle *base, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget)
{
    const std::optional<QColor> background = flatBackground(widget);
    // Logical pixels go to device pixels by one scale (the device pixel ratio, or a painter's
    // scale on top) and a shift, and the picture is copied only to whole device pixels: at a ratio
    // such as 1.5 an indicator may start between two, where the base style blends its edges
    // otherwise.
    const QTransform toDevice = painter->deviceTransform();
    const qreal ratio = toDevice.m11();
    if (!background || toDevice.type() > QTransform::TxScale || ratio <= 0
        || toDevice.m22() != ratio)
        return false;
    const QPointF corner = toDevice.map(QPointF(option->rect.topLeft()));
    const auto whole = [](qreal value) { return qFuzzyCompare(value + 1, qRound(value) + 1.0); };
    if (!whole(corner.x()) || !whole(corner.y()))
        return false;
    const QString key = QStringLiteral("scriptlotse-radio-%1-%2x%3-%4-%5-%6")
                            .arg(uint(option->state))
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(paletteColoursKey(option->palette))
                            .arg(background->rgba())
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(option->rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(*background);
        QStyleOption inPicture = *option;
        inPicture.rect.moveTo(0, 0);
        QPainter onPicture(&picture);
        base->drawPrimitive(QStyle::PE_IndicatorRadioButton, &inPicture, &onPicture, widget);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(option->rect.topLeft(), picture);
    return true;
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
    if (element == PE_IndicatorRadioButton
        && drawKeptRadioIndicator(baseStyle(), option, painter, widget))
        return;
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

void DesignStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QMenu *>(widget) && !widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(QApplication::font());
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

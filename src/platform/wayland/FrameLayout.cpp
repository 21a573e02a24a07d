/*
 * Computes the rectangles of a window frame from the content size and finds the button or resize
 * edges under a point. The constructor picks and places the buttons once, from right to left, so
 * the last entry of the list is the leftmost button, on which titleRect() relies. The other
 * rectangles are worked out from the content size when asked for. Nothing changes after
 * construction, so a resized window needs a new layout.
 */
#include "FrameLayout.h"

namespace {

constexpr int ButtonGap = 2;
constexpr int IconSize = 16;
// How far from the frame's outer edge a press still takes a corner rather than a side.
constexpr int CornerReach = 16;

} // namespace

QMargins FrameLayout::margins()
{
    // One row of the frame's face between the title bar and the content.
    return {BorderWidth, BorderWidth + TitleBarHeight + 1, BorderWidth, BorderWidth};
}

FrameLayout::FrameLayout(QSize contentSize, Qt::WindowType type, Qt::WindowFlags flags,
                         bool resizable)
    : m_contentSize(contentSize), m_resizable(resizable)
{
    const QRect bar = titleBar();
    // The first column past the next button; QRect::right() is the last one inside, hence the + 1.
    // For content 200 wide the bar ends at 203: close takes 186 to 201, maximise 168 to 183,
    // minimise 152 to 167.
    int right = bar.right() - ButtonGap + 1;
    const int top = bar.top() + (bar.height() - ButtonSize.height()) / 2;
    for (const Button button : buttonsAskedFor(type, flags, resizable)) {
        // Close stands apart; minimise and maximise sit side by side.
        if (button != Button::Close && !m_buttons.isEmpty()
            && m_buttons.last().button == Button::Close)
            right -= ButtonGap;
        const QRect rect(QPoint(right - ButtonSize.width(), top), ButtonSize);
        m_buttons.append({button, rect});
        right = rect.left();
    }
}

QList<FrameLayout::Button> FrameLayout::buttonsAskedFor(Qt::WindowType type, Qt::WindowFlags flags,
                                                        bool resizable)
{
    constexpr Qt::WindowFlags buttonHints =
        Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint;
    // CustomizeWindowHint without any button hint leaves the frame without buttons.
    if (!(flags & (buttonHints | Qt::CustomizeWindowHint))) {
        flags |= Qt::WindowCloseButtonHint;
        if (type != Qt::Dialog)
            flags |= Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint;
    }
    QList<Button> asked;
    if (flags.testFlag(Qt::WindowCloseButtonHint))
        asked.append(Button::Close);
    if (flags.testFlag(Qt::WindowMaximizeButtonHint) && resizable)
        asked.append(Button::Maximise);
    if (flags.testFlag(Qt::WindowMinimizeButtonHint))
        asked.append(Button::Minimise);
    return asked;
}

QSize FrameLayout::surfaceSize() const
{
    const QMargins frame = margins();
    return m_contentSize.grownBy(frame);
}

QRect FrameLayout::contentRect() const
{
    return QRect(QPoint(margins().left(), margins().top()), m_contentSize);
}

QRect FrameLayout::titleBar() const
{
    return QRect(BorderWidth, BorderWidth, surfaceSize().width() - 2 * BorderWidth, TitleBarHeight);
}

QRect FrameLayout::iconRect() const
{
    const QRect bar = titleBar();
    return QRect(bar.left() + 1, bar.top() + (bar.height() - IconSize) / 2, IconSize, IconSize);
}

QRect FrameLayout::titleRect() const
{
    const QRect bar = titleBar();
    const int left = iconRect().right() + 4;
    int right = bar.right() - ButtonGap;
    if (!m_buttons.isEmpty())
        right = m_buttons.last().rect.left() - 1;
    right -= ButtonSize.width() + ButtonGap;
    // On a narrow window `right` falls below `left`; the title then keeps a width of one pixel.
    return QRect(QPoint(left, bar.top()), QPoint(std::max(left, right), bar.bottom()));
}

QList<FrameLayout::PlacedButton> FrameLayout::buttons() const
{
    return m_buttons;
}

std::optional<FrameLayout::Button> FrameLayout::buttonAt(QPointF point) const
{
    for (const PlacedButton &placed : m_buttons) {
        // QRectF counts its edges as inside, so on the line that maximise and minimise share, the
        // earlier entry, maximise, wins.
        if (QRectF(placed.rect).contains(point))
            return placed.button;
    }
    return std::nullopt;
}

Qt::Edges FrameLayout::resizeEdgesAt(QPointF point) const
{
    const QSize surface = surfaceSize();
    if (!m_resizable || !QRectF(QPointF(0, 0), surface).contains(point)
        || QRectF(contentRect()).contains(point) || QRectF(titleBar()).contains(point))
        return {};
    // The reach is wider than the border, so corners stretch along it: on a surface of 208 by 127,
    // (2, 60) gives left and (2, 10) left and top. Between title bar and content, away from the
    // sides, no edge is set.
    Qt::Edges edges;
    if (point.x() < CornerReach)
        edges |= Qt::LeftEdge;
    else if (point.x() >= surface.width() - CornerReach)
        edges |= Qt::RightEdge;
    if (point.y() < CornerReach)
        edges |= Qt::TopEdge;
    else if (point.y() >= surface.height() - CornerReach)
        edges |= Qt::BottomEdge;
    return edges;
}

#include "FrameDecoration.h"

#include <QFontMetrics>
#include <QIcon>
#include <QMetaObject>
#include <QPainter>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using QtWaylandClient::QWaylandInputDevice;

namespace {

// A raised edge as classic desktops draw it: light above and left, shadow below and right; the
// outer ring, then the inner one.
void drawRaisedEdge(QPainter &painter, QRect rect, QRgb outerLight, QRgb outerDark, QRgb innerLight,
                    QRgb innerDark)
{
    const auto ring = [&painter](QRect r, QRgb light, QRgb dark) {
        painter.fillRect(QRect(r.topLeft(), QSize(r.width() - 1, 1)), QColor(light));
        painter.fillRect(QRect(r.topLeft(), QSize(1, r.height() - 1)), QColor(light));
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(dark));
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(dark));
    };
    ring(rect, outerLight, outerDark);
    ring(rect.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

// The sign on a button: a cross, a box with a thick top, or a bar at the bottom, in black
// centred on the button's face.
void drawButtonSign(QPainter &painter, QRect button, FrameLayout::Button which)
{
    const QColor ink(Qt::black);
    const QRect face = button.adjusted(2, 2, -2, -2);
    switch (which) {
    case FrameLayout::Button::Close: {
        // Two pixels thick, 8 pixels wide and 7 high, as on classic desktops.
        const QPoint origin(face.center().x() - 3, face.center().y() - 3);
        for (int step = 0; step < 7; ++step) {
            painter.fillRect(origin.x() + step, origin.y() + step, 2, 1, ink);
            painter.fillRect(origin.x() + 6 - step, origin.y() + step, 2, 1, ink);
        }
        break;
    }
    case FrameLayout::Button::Maximise: {
        const QRect box(face.center().x() - 4, face.center().y() - 4, 9, 8);
        painter.fillRect(box.left(), box.top(), box.width(), 2, ink);
        painter.fillRect(box.left(), box.bottom(), box.width(), 1, ink);
        painter.fillRect(box.left(), box.top(), 1, box.height(), ink);
        painter.fillRect(box.right(), box.top(), 1, box.height(), ink);
        break;
    }
    case FrameLayout::Button::Minimise:
        painter.fillRect(face.center().x() - 3, face.center().y() + 2, 6, 2, ink);
        break;
    }
}

} // namespace

QMargins FrameDecoration::margins(MarginsType marginsType) const
{
    // The frame casts no shadow.
    return marginsType == ShadowsOnly ? QMargins() : FrameLayout::margins();
}

bool FrameDecoration::isResizable() const
{
    return window()->minimumSize() != window()->maximumSize();
}

FrameLayout FrameDecoration::layout() const
{
    return FrameLayout(window()->size(), window()->type(), window()->flags(), isResizable());
}

void FrameDecoration::paint(QPaintDevice *device)
{
    const FrameLayout frame = layout();
    const QRect surface(QPoint(0, 0), frame.surfaceSize());
    QPainter painter(device);

    // The border: the face, between the raised edge and the content.
    QRegion face(surface);
    face -= frame.contentRect();
    painter.setClipRegion(face);
    painter.fillRect(surface, QColor(FrameLayout::Face));
    drawRaisedEdge(painter, surface, FrameLayout::Face, FrameLayout::DarkShadow, FrameLayout::Light,
                   FrameLayout::Shadow);
    painter.setClipping(false);

    const bool active = window()->isActive();
    painter.fillRect(frame.titleBar(),
                     QColor(active ? FrameLayout::ActiveTitle : FrameLayout::InactiveTitle));
    const QIcon icon = window()->icon();
    if (!icon.isNull())
        icon.paint(&painter, frame.iconRect());

    QFont titleFont = QGuiApplication::font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(QColor(active ? FrameLayout::ActiveTitleText : FrameLayout::InactiveTitleText));
    const QRect titleRect = frame.titleRect();
    const QString title =
        QFontMetrics(titleFont).elidedText(window()->title(), Qt::ElideRight, titleRect.width());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);

    for (const FrameLayout::PlacedButton &placed : frame.buttons()) {
        painter.fillRect(placed.rect, QColor(FrameLayout::Face));
        drawRaisedEdge(painter, placed.rect, FrameLayout::Light, FrameLayout::DarkShadow,
                       FrameLayout::Face, FrameLayout::Shadow);
        drawButtonSign(painter, placed.rect, placed.button);
    }
}

void FrameDecoration::press(FrameLayout::Button button)
{
    QWindow *target = window();
    switch (button) {
    case FrameLayout::Button::Close:
        // As the compositor's own close would: a request of the window system, which the window
        // may refuse, delivered from the event loop. (Closing it directly, as QWindow::close()
        // does, hides the main window but leaves the program running.)
        QWindowSystemInterface::handleCloseEvent(target);
        break;
    case FrameLayout::Button::Maximise:
        // Queued, as this runs from within the compositor's events, which still refer to the
        // window's present state.
        QMetaObject::invokeMethod(
            target,
            [target] { target->setWindowStates(target->windowStates() ^ Qt::WindowMaximized); },
            Qt::QueuedConnection);
        break;
    case FrameLayout::Button::Minimise:
        QMetaObject::invokeMethod(
            target, [target] { target->showMinimized(); }, Qt::QueuedConnection);
        break;
    }
}

bool FrameDecoration::handleMouse(QWaylandInputDevice *inputDevice, const QPointF &local,
                                  const QPointF &global, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(global);
    Q_UNUSED(modifiers);
    const FrameLayout frame = layout();
    if (QRectF(frame.contentRect()).contains(local)) {
        // The content takes the pointer from here, with any button held, until that button is
        // let go, and the frame sees none of it: a press the frame remembered would outlive
        // its release and swallow the next click.
        m_pressedButton.reset();
        setMouseButtons(Qt::NoButton);
        return false;
    }

    const std::optional<FrameLayout::Button> button = frame.buttonAt(local);
    if (isLeftClicked(buttons)) {
        m_pressedButton = button;
        if (!button) {
            if (const Qt::Edges edges = frame.resizeEdgesAt(local))
                startResize(inputDevice, edges, buttons);
            else if (QRectF(frame.titleBar()).contains(local))
                startMove(inputDevice, buttons);
        }
    } else if (isLeftReleased(buttons)) {
        if (button && button == m_pressedButton)
            press(*button);
        m_pressedButton.reset();
    } else if (isRightClicked(buttons) && QRectF(frame.titleBar()).contains(local)) {
        showWindowMenu(inputDevice);
    }
    setMouseButtons(buttons);
    return true;
}

bool FrameDecoration::handleTouch(QWaylandInputDevice *inputDevice, const QPointF &local,
                                  const QPointF &global, QEventPoint::State state,
                                  Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(global);
    Q_UNUSED(modifiers);
    const FrameLayout frame = layout();
    if (QRectF(frame.contentRect()).contains(local))
        return false;
    if (state == QEventPoint::Pressed) {
        if (const std::optional<FrameLayout::Button> button = frame.buttonAt(local))
            press(*button);
        else if (QRectF(frame.titleBar()).contains(local))
            // A touch moves the window as the left button does.
            startMove(inputDevice, Qt::LeftButton);
    }
    return true;
}

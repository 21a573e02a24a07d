#pragma once

#include "FrameLayout.h"

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

#include <optional>

// The program's own window frame under a Wayland compositor that leaves the frame to the client
// (see FrameLayout.h for its parts): draws the title bar with only the buttons the window asks
// for, moves the window by its title bar, resizes it by its border where it may change size, and
// answers its buttons.
class FrameDecoration : public QtWaylandClient::QWaylandAbstractDecoration
{
public:
    QMargins margins(MarginsType marginsType = Full) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local,
                     const QPointF &global, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local,
                     const QPointF &global, QEventPoint::State state,
                     Qt::KeyboardModifiers modifiers) override;

protected:
    void paint(QPaintDevice *device) override;

private:
    FrameLayout layout() const;
    bool isResizable() const;
    // Does what `button` stands for.
    void press(FrameLayout::Button button);

    // The button under a press of the left mouse button, answered when it is let go over it.
    std::optional<FrameLayout::Button> m_pressedButton;
};

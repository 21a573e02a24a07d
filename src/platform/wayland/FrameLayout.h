#pragma once

#include <QList>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <Qt>

#include <optional>

// Where the program's own window frame on Wayland desktops puts its parts (the drawing and the
// mouse are the decoration's, FrameDecoration.h): a raised border, a title bar with the window's
// icon and title, and at its right end only the buttons that the window asks for. Coordinates are
// those of the whole surface, frame included, with the window's content inside margins().
//
// Windows made by Qt's widgets name their buttons in their flags; a window whose flags name none
// (and that does not customise its frame) gets the usual ones: close, maximise and minimise, a
// dialog only close. A window that cannot change its size (least and greatest size alike) has no
// maximise button whatever it asks for.
class FrameLayout
{
public:
    enum class Button { Minimise, Maximise, Close };

    struct PlacedButton
    {
        Button button;
        QRect rect;
        friend bool operator==(const PlacedButton &, const PlacedButton &) = default;
    };

    // The frame's colours (classic desktop grey with a navy title bar for the active window).
    static constexpr QRgb ActiveTitle = 0xff000080;
    static constexpr QRgb InactiveTitle = 0xff808080;
    static constexpr QRgb ActiveTitleText = 0xffffffff;
    static constexpr QRgb InactiveTitleText = 0xffc0c0c0;
    static constexpr QRgb Face = 0xffd4d0c8;
    static constexpr QRgb Light = 0xffffffff;
    static constexpr QRgb Shadow = 0xff808080;
    static constexpr QRgb DarkShadow = 0xff404040;

    static constexpr int BorderWidth = 4;
    static constexpr int TitleBarHeight = 18;
    static constexpr QSize ButtonSize{16, 14};

    // The frame's widths around the content: the border, and above, the title bar.
    static QMargins margins();

    // The frame of a window whose content has `contentSize`.
    FrameLayout(QSize contentSize, Qt::WindowType type, Qt::WindowFlags flags, bool resizable);

    QSize surfaceSize() const;
    QRect contentRect() const;
    QRect titleBar() const;
    QRect iconRect() const;
    // Where the title goes, elided to fit: from the icon to a button's width short of the
    // leftmost button, so that the title never runs into the buttons.
    QRect titleRect() const;
    // From right to left: close, maximise, minimise, each where the window asks for it.
    QList<PlacedButton> buttons() const;

    std::optional<Button> buttonAt(QPointF point) const;
    // The edges a press at `point` resizes: none on a window of fixed size, none in the title bar
    // and the content, else the border's sides and corners at hand.
    Qt::Edges resizeEdgesAt(QPointF point) const;

    // The buttons a window of `type` with `flags` asks for, from right to left.
    static QList<Button> buttonsAskedFor(Qt::WindowType type, Qt::WindowFlags flags,
                                         bool resizable);

private:
    QSize m_contentSize;
    bool m_resizable;
    QList<PlacedButton> m_buttons;
};

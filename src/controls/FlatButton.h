#pragma once

#include "controls/TransparentBitmap.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPainter;

// A flat button without a window background of its own: it paints an optional bitmap (centred,
// with the colour of its bottom-left pixel transparent), an optional one-line caption under it
// and, depending on its look, a one-pixel raised or sunken frame. Whatever lies beneath shows
// through, except for the hot fill of FilledWhenHot and the caption background of a checked
// button.
//
// It tracks two states itself: hot (the mouse is taken to be over it) and pressed (the left
// button went down on it and has not come up yet).
class FlatButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QImage bitmap READ bitmap WRITE setBitmap)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(Look look READ look WRITE setLook)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    // The looks, stored in one byte. A value outside the four never draws a frame.
    enum Look : quint8 {
        FrameNever = 0,    // never a frame; hot only over the opaque part of the bitmap
        FrameAlways = 1,   // always a frame: raised, sunken while pressed
        FrameWhenHot = 2,  // a frame only while hot (raised) or pressed (sunken)
        FilledWhenHot = 3, // as FrameWhenHot; while hot also filled with the button face
    };
    Q_ENUM(Look)

    explicit FlatButton(QWidget *parent = nullptr);

    // The picture is copied; the caller keeps its own. Setting it always repaints.
    QImage bitmap() const { return m_bitmap; }
    void setBitmap(const QImage &picture);

    // Checked draws the caption on an opaque button-face background in the button-text colour.
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    Look look() const { return m_look; }
    void setLook(Look look);

    QString caption() const { return m_caption; }
    void setCaption(const QString &text);

    bool isHot() const { return m_hot; }
    bool isPressed() const { return m_pressed; }

    // Draws the button as it looks now onto `painter`, whose origin is the button's top-left
    // corner. The painter must be active on a device at least as large as the button.
    void paint(QPainter &painter);

signals:
    // Left button released over the button after a press on it (not after a double click).
    void clicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Space, Return and Enter click the button while it has the keyboard focus.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void mouseEntered();
    void mouseLeft();
    // The hit test of FrameNever: over a pixel of the last painted bitmap that is not transparent.
    bool pointOnImage(int x, int y) const;
    QRgb transparentColour() const;
    // The parts of paint(), each on the button's own canvas.
    enum class Frame { None, Raised, Sunken };
    Frame frameNow() const;
    void drawCaption(QPainter &canvas, const QFont &font, int textHeight) const;
    void drawFrame(QPainter &canvas, Frame frame) const;

    QImage m_bitmap;
    bool m_hot = false;
    bool m_pressed = false;
    Look m_look = FrameAlways;
    QRect m_imageRect;
    bool m_checked = false;
    QString m_caption;

    // The mouse is held by this button: the left button went down on it and is not up yet.
    bool m_captured = false;
    // While captured: whether the last mouse position was over the button.
    bool m_capturedInside = false;
    // A release over the button counts as a click (cleared by a double click).
    bool m_clickPending = false;

    // What the composed canvas shows besides the bitmap, caption, font and colours, whose
    // changes clear m_canvasComposed.
    struct CanvasLook
    {
        QSize size;
        qreal devicePixelRatio = 1.0;
        Look look = FrameAlways;
        Frame frame = Frame::None;
        bool filled = false;
        bool pressed = false;
        bool checked = false;
        bool operator==(const CanvasLook &) const = default;
    };

    // Kept from paint to paint: the bitmap ready to draw, rebuilt when the bitmap or its
    // transparent colour changes, and the canvas the button is composed on, composed again only
    // when what it shows has changed (a window repaints its buttons far more often than their
    // looks change).
    TransparentBitmap m_preparedBitmap;
    QImage m_canvas;
    CanvasLook m_canvasLook;
    bool m_canvasComposed = false;
};

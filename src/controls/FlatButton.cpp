#include "controls/FlatButton.h"

#include "controls/WeightedText.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Colours of the button, the system's button colours. A disabled button looks like an enabled
// one, so they are always taken from the active group.
QColor systemColour(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}

} // namespace

FlatButton::FlatButton(QWidget *parent) : QWidget(parent)
{
    resize(30, 30);
    // Moves arrive without a button held too: the looks follow the mouse.
    setMouseTracking(true);
    // A font of its own, so that the parent's font does not change the button's.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

void FlatButton::setBitmap(const QImage &picture)
{
    m_bitmap = picture;
    m_canvasComposed = false;
    update();
}

void FlatButton::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    update();
}

void FlatButton::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void FlatButton::setCaption(const QString &text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    m_canvasComposed = false;
    update();
}

QRgb FlatButton::transparentColour() const
{
    return m_bitmap.isNull() ? 0 : m_bitmap.pixel(0, m_bitmap.height() - 1);
}

bool FlatButton::pointOnImage(int x, int y) const
{
    if (!m_imageRect.contains(x, y))
        return false;
    const QPoint inBitmap(x - m_imageRect.left(), y - m_imageRect.top());
    // The bitmap may have been replaced by a smaller one since the last paint.
    if (!m_bitmap.valid(inBitmap))
        return false;
    return (m_bitmap.pixel(inBitmap) & RGB_MASK) != (transparentColour() & RGB_MASK);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

// The button is composed on a transparent canvas of its own size in the painter's device pixels,
// which then goes onto the painter over whatever lies beneath. At a device pixel ratio above 1
// the caption is drawn at that resolution rather than scaled up from one drawn at 1.
void FlatButton::paint(QPainter &painter)
{
    if (rect().isEmpty())
        return;
    const bool filled = m_hot && m_look == FilledWhenHot;
    const Frame frame = frameNow();
    // With a caption the bitmap makes room for a line of text under it ("W" high).
    const QFont captionFont = font();
    const int textHeight = m_caption.isEmpty() ? 0 : QFontMetrics(captionFont).height();

    QPoint bitmapAt;
    if (!m_bitmap.isNull()) {
        const int x = (width() - m_bitmap.width()) / 2;
        const int y = (height() - m_bitmap.height() - textHeight) / 2;
        m_imageRect = QRect(x, y, m_bitmap.width(), m_bitmap.height());
        const int shift = m_pressed ? 1 : 0;
        bitmapAt = QPoint(x + shift, y + shift);
        if (!m_preparedBitmap.isMadeFrom(m_bitmap, transparentColour()))
            m_preparedBitmap = TransparentBitmap(m_bitmap, transparentColour());

        // With nothing else to draw, the canvas would hold the bitmap's opaque part and clear
        // pixels, which leave what lies beneath as it is: the part goes onto the painter directly.
        if (!filled && frame == Frame::None && m_caption.isEmpty()
            && painter.compositionMode() == QPainter::CompositionMode_SourceOver
            && painter.transform().type() <= QTransform::TxTranslate) {
            const QRect area = QRect(bitmapAt, m_bitmap.size()) & rect();
            painter.drawImage(area.topLeft(), m_preparedBitmap.opaquePart(),
                              area.translated(-bitmapAt));
            return;
        }
    }

    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const CanvasLook look{size(), ratio, m_look, frame, filled, m_pressed, m_checked};
    if (m_canvasComposed && look == m_canvasLook) {
        painter.drawImage(0, 0, m_canvas);
        return;
    }
    const QSize canvasSize = (QSizeF(size()) * ratio).toSize();
    if (m_canvas.size() != canvasSize || m_canvas.devicePixelRatio() != ratio) {
        m_canvas = QImage(canvasSize, QImage::Format_ARGB32_Premultiplied);
        m_canvas.setDevicePixelRatio(ratio);
    }
    m_canvas.fill(filled ? systemColour(this, QPalette::Button) : QColor(Qt::transparent));
    // The bitmap's opaque part over the canvas is the masked blit too; at 1 the blit works on the
    // pixels directly, otherwise the painter scales the bitmap as it scales everything else.
    const bool blit = !m_bitmap.isNull() && ratio == 1.0;
    if (blit)
        m_preparedBitmap.draw(m_canvas, bitmapAt.x(), bitmapAt.y());
    if (!m_caption.isEmpty() || frame != Frame::None || (!m_bitmap.isNull() && !blit)) {
        QPainter onCanvas(&m_canvas);
        if (!m_bitmap.isNull() && !blit)
            onCanvas.drawImage(bitmapAt, m_preparedBitmap.opaquePart());
        if (!m_caption.isEmpty())
            drawCaption(onCanvas, captionFont, textHeight);
        drawFrame(onCanvas, frame);
    }
    m_canvasLook = look;
    m_canvasComposed = true;
    painter.drawImage(0, 0, m_canvas);
}

// One line of text, centred, with tabs expanded to every eighth average character width; the
// rectangle is one line high, so a caption with a line break shows its first line only.
void FlatButton::drawCaption(QPainter &canvas, const QFont &font, int textHeight) const
{
    int top = m_bitmap.isNull() ? (height() - textHeight) / 2
                                : m_imageRect.y() + m_imageRect.height() + 3;
    const int bottom = top + textHeight;
    int left = 0;
    if (m_pressed) {
        // The bottom stays: the centred text moves one pixel right and one down.
        top += 1;
        left = 2;
    }
    const QRect box(left, top, width() - left, bottom - top);

    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    const QStringList pieces = m_caption.section(lineBreak, 0, 0).split(u'\t');
    const QFontMetrics metrics(font);
    const int tabStop = std::max(1, 8 * metrics.averageCharWidth());
    QList<int> starts;
    int lineWidth = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            lineWidth = (lineWidth / tabStop + 1) * tabStop;
        starts.append(lineWidth);
        lineWidth += metrics.horizontalAdvance(pieces.at(i));
    }
    // Halved rounding down (an arithmetic shift), so that the shift while pressed is one pixel
    // whether the free width is odd or even, and also when the text is wider than the box.
    const int lineLeft = box.left() + ((box.width() - lineWidth) >> 1);

    QColor textColour = systemColour(this, QPalette::WindowText);
    if (m_hot && m_look == FilledWhenHot)
        textColour = systemColour(this, QPalette::ButtonText);
    canvas.save();
    canvas.setClipRect(box);
    if (m_checked) {
        canvas.fillRect(QRect(lineLeft, top, lineWidth, textHeight),
                        systemColour(this, QPalette::Button));
        textColour = systemColour(this, QPalette::ButtonText);
    }
    canvas.setFont(font);
    canvas.setPen(textColour);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        drawWeightedText(canvas, QPoint(lineLeft + starts.at(i), top + metrics.ascent()),
                         pieces.at(i));
    canvas.restore();
}

FlatButton::Frame FlatButton::frameNow() const
{
    switch (m_look) {
    case FrameAlways:
        return m_pressed ? Frame::Sunken : Frame::Raised;
    case FrameWhenHot:
    case FilledWhenHot:
        return m_pressed ? Frame::Sunken : m_hot ? Frame::Raised : Frame::None;
    default:
        return Frame::None;
    }
}

void FlatButton::drawFrame(QPainter &canvas, Frame frame) const
{
    if (frame == Frame::None)
        return;

    const QColor highlight = systemColour(this, QPalette::Light);
    const QColor shadow = systemColour(this, QPalette::Dark);
    const QColor topLeft = frame == Frame::Raised ? highlight : shadow;
    const QColor bottomRight = frame == Frame::Raised ? shadow : highlight;
    // The top-right and bottom-left corners belong to the bottom and right edges.
    const int w = width();
    const int h = height();
    canvas.fillRect(0, 0, w - 1, 1, topLeft);
    canvas.fillRect(0, 0, 1, h - 1, topLeft);
    canvas.fillRect(w - 1, 0, 1, h, bottomRight);
    canvas.fillRect(0, h - 1, w, 1, bottomRight);
}

void FlatButton::mouseEntered()
{
    m_hot = true;
    if (m_look == FrameWhenHot || m_look == FilledWhenHot)
        update();
}

void FlatButton::mouseLeft()
{
    m_hot = false;
    if (m_look == FrameWhenHot || m_look == FilledWhenHot)
        update();
}

void FlatButton::enterEvent(QEnterEvent *)
{
    mouseEntered();
}

void FlatButton::leaveEvent(QEvent *)
{
    mouseLeft();
}

void FlatButton::changeEvent(QEvent *event)
{
    // The caption's font and the system's colours show on the canvas.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
        m_canvasComposed = false;
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void FlatButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool framedLook = m_look >= FrameAlways && m_look <= FilledWhenHot;
    m_hot = framedLook || pointOnImage(at.x(), at.y());
    emit mouseMove(event->modifiers(), at);

    // While the button holds the mouse, Qt reports no leaving or entering for it. They are
    // noticed here instead, so that a button dragged off loses its hot look as it does when the
    // mouse is free (it stays pressed until the button comes up).
    if (m_captured) {
        const bool inside = rect().contains(at);
        if (inside != m_capturedInside) {
            m_capturedInside = inside;
            if (inside)
                mouseEntered();
            else
                mouseLeft();
        }
    }
}

void FlatButton::mousePressEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left) {
        m_captured = true;
        m_capturedInside = true;
        m_clickPending = true;
    }
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (!left)
        return;
    m_pressed = true;
    update();
}

void FlatButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers the second press of a double click as a press and then as a double click.
    // That press does not press the button, and its release is no click; the release still
    // clears pressed and repaints.
    m_captured = true;
    m_capturedInside = rect().contains(event->position().toPoint());
    m_clickPending = false;
    if (m_pressed) {
        m_pressed = false;
        update();
    }
}

void FlatButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        emit mouseUp(event->button(), event->modifiers(), at);
        return;
    }
    m_captured = false;
    const bool click = m_clickPending && rect().contains(at);
    m_clickPending = false;
    if (click) {
        const QPointer<FlatButton> alive(this);
        emit clicked();
        if (!alive)
            return;
    }
    emit mouseUp(event->button(), event->modifiers(), at);

    // Hot follows where the mouse is now, which after a click handler may be elsewhere.
    m_hot = rect().contains(mapFromGlobal(QCursor::pos()));
    m_pressed = false;
    update();
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    const bool clickKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                          || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!clickKey || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit clicked();
}

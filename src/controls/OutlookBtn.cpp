#include "controls/OutlookBtn.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// colour := colour AND mask. The mask has one bit a pixel (QImage::Format_MonoLSB) and meets
// the colour pixels as a monochrome bitmap does in a raster operation: a set bit stands for a
// pixel word with every bit set, a clear bit for one with none.
void andWithMask(QImage &colour, const QImage &mask)
{
    const int width = colour.width();
    for (int y = 0; y < colour.height(); ++y) {
        auto *pixels = reinterpret_cast<quint32 *>(colour.scanLine(y));
        const uchar *bits = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            pixels[x] &= (bits[x >> 3] >> (x & 7)) & 1 ? 0xffffffffu : 0u;
    }
}

// destination := destination OR source, pixel word by pixel word. Both images hold 32 bits a
// pixel and have the same size.
void orWith(QImage &destination, const QImage &source)
{
    const int width = destination.width();
    for (int y = 0; y < destination.height(); ++y) {
        auto *to = reinterpret_cast<quint32 *>(destination.scanLine(y));
        const auto *from = reinterpret_cast<const quint32 *>(source.constScanLine(y));
        std::transform(to, to + width, from, to, std::bit_or<quint32>());
    }
}

// Colours of the button, the system's button colours. A disabled button looks like an enabled
// one, so they are always taken from the active group.
QColor systemColour(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}

} // namespace

void DrawTransparentBitmap(QImage &target, const QImage &bitmap, int x, int y,
                           QRgb transparentColour)
{
    const QRect area = QRect(x, y, bitmap.width(), bitmap.height()) & target.rect();
    if (area.isEmpty())
        return;

    // The part of the bitmap that lands on the target, as opaque colour words in a copy of its
    // own (RGB32 pixels are 0xffRRGGBB).
    QImage source = bitmap.copy(area.translated(-x, -y)).convertToFormat(QImage::Format_RGB32);

    // Set where the bitmap has the transparent colour; the inverse is set where it is opaque.
    const QImage mask =
        source.createMaskFromColor(transparentColour | 0xff000000u, Qt::MaskInColor);
    QImage inverseMask = mask;
    inverseMask.invertPixels();

    // The background under the bitmap, cleared where the bitmap is opaque.
    QImage work = target.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    andWithMask(work, mask);
    // The bitmap, cleared where it is transparent.
    andWithMask(source, inverseMask);
    // Together: the bitmap's opaque pixels on the background.
    orWith(work, source);

    // The one write to the target: row by row where the target holds the same pixel words,
    // through a painter otherwise.
    if (target.format() == QImage::Format_RGB32
        || target.format() == QImage::Format_ARGB32_Premultiplied) {
        for (int row = 0; row < area.height(); ++row) {
            const auto *from = reinterpret_cast<const quint32 *>(work.constScanLine(row));
            auto *to = reinterpret_cast<quint32 *>(target.scanLine(area.top() + row)) + area.left();
            std::copy_n(from, area.width(), to);
        }
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), work);
}

TOutlookBtn::TOutlookBtn(QWidget *parent) : QWidget(parent)
{
    resize(30, 30);
    // Moves arrive without a button held too: the looks follow the mouse.
    setMouseTracking(true);
    // A font of its own, so that the parent's font does not change the button's.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

void TOutlookBtn::setBitmap(const QImage &picture)
{
    OwnBitmap = picture;
    update();
}

void TOutlookBtn::setChecked(bool checked)
{
    if (checked == CheckedFlag)
        return;
    CheckedFlag = checked;
    update();
}

void TOutlookBtn::setLookStyle(BStyle style)
{
    if (style == LookStyle)
        return;
    LookStyle = style;
    update();
}

void TOutlookBtn::setCaption(const QString &text)
{
    if (text == CaptionString)
        return;
    CaptionString = text;
    update();
}

QRgb TOutlookBtn::transparentColour() const
{
    return OwnBitmap.isNull() ? 0 : OwnBitmap.pixel(0, OwnBitmap.height() - 1);
}

bool TOutlookBtn::PointOnImage(int x, int y) const
{
    if (!ImageRect.contains(x, y))
        return false;
    const QPoint inBitmap(x - ImageRect.left(), y - ImageRect.top());
    // The bitmap may have been replaced by a smaller one since the last paint.
    if (!OwnBitmap.valid(inBitmap))
        return false;
    return (OwnBitmap.pixel(inBitmap) & RGB_MASK) != (transparentColour() & RGB_MASK);
}

void TOutlookBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

// The button is composed on a transparent canvas of its own size, which then goes onto the
// painter over whatever lies beneath.
void TOutlookBtn::Paint(QPainter &painter)
{
    if (rect().isEmpty())
        return;
    QImage canvas(size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(HoverFlag && LookStyle == bsOutlook ? systemColour(this, QPalette::Button)
                                                    : QColor(Qt::transparent));

    const QFont captionFont = font();
    // The height of a line of text ("W"), measured on every paint, with or without a caption:
    // the bitmap makes room for it.
    const int textHeight = QFontMetrics(captionFont).height();

    if (!OwnBitmap.isNull()) {
        const int x = (width() - OwnBitmap.width()) / 2;
        const int y = (CaptionString.isEmpty() ? height() - OwnBitmap.height()
                                               : height() - OwnBitmap.height() - textHeight)
                      / 2;
        ImageRect = QRect(x, y, OwnBitmap.width(), OwnBitmap.height());
        const int shift = PressFlag ? 1 : 0;
        DrawTransparentBitmap(canvas, OwnBitmap, x + shift, y + shift, transparentColour());
    }

    {
        QPainter onCanvas(&canvas);
        if (!CaptionString.isEmpty())
            drawCaption(onCanvas, captionFont, textHeight);
        drawFrame(onCanvas);
    }
    painter.drawImage(0, 0, canvas);
}

// One line of text, centred, with tabs expanded to every eighth average character width; the
// rectangle is one line high, so a caption with a line break shows its first line only.
void TOutlookBtn::drawCaption(QPainter &canvas, const QFont &font, int textHeight) const
{
    int top =
        OwnBitmap.isNull() ? (height() - textHeight) / 2 : ImageRect.y() + ImageRect.height() + 3;
    const int bottom = top + textHeight;
    int left = 0;
    if (PressFlag) {
        // The bottom stays: the centred text moves one pixel right and one down.
        top += 1;
        left = 2;
    }
    const QRect box(left, top, width() - left, bottom - top);

    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    const QStringList pieces = CaptionString.section(lineBreak, 0, 0).split(u'\t');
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
    if (HoverFlag && LookStyle == bsOutlook)
        textColour = systemColour(this, QPalette::ButtonText);
    canvas.save();
    canvas.setClipRect(box);
    if (CheckedFlag) {
        canvas.fillRect(QRect(lineLeft, top, lineWidth, textHeight),
                        systemColour(this, QPalette::Button));
        textColour = systemColour(this, QPalette::ButtonText);
    }
    canvas.setFont(font);
    canvas.setPen(textColour);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        canvas.drawText(QPoint(lineLeft + starts.at(i), top + metrics.ascent()), pieces.at(i));
    canvas.restore();
}

void TOutlookBtn::drawFrame(QPainter &canvas) const
{
    enum class Frame { None, Raised, Sunken };
    Frame frame = Frame::None;
    switch (LookStyle) {
    case bsNormal:
        frame = PressFlag ? Frame::Sunken : Frame::Raised;
        break;
    case bsMSOffice:
    case bsOutlook:
        frame = PressFlag ? Frame::Sunken : HoverFlag ? Frame::Raised : Frame::None;
        break;
    default:
        break;
    }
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

void TOutlookBtn::mouseEntered()
{
    HoverFlag = true;
    if (LookStyle == bsMSOffice || LookStyle == bsOutlook)
        update();
}

void TOutlookBtn::mouseLeft()
{
    HoverFlag = false;
    if (LookStyle == bsMSOffice || LookStyle == bsOutlook)
        update();
}

void TOutlookBtn::enterEvent(QEnterEvent *)
{
    mouseEntered();
}

void TOutlookBtn::leaveEvent(QEvent *)
{
    mouseLeft();
}

void TOutlookBtn::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool framedLook = LookStyle >= bsNormal && LookStyle <= bsOutlook;
    HoverFlag = framedLook || PointOnImage(at.x(), at.y());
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

void TOutlookBtn::mousePressEvent(QMouseEvent *event)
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
    PressFlag = true;
    update();
}

void TOutlookBtn::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers the second press of a double click as a press and then as a double click.
    // That press does not press the button, and its release is no click; the release still
    // clears pressed and repaints.
    m_captured = true;
    m_capturedInside = rect().contains(event->position().toPoint());
    m_clickPending = false;
    if (PressFlag) {
        PressFlag = false;
        update();
    }
}

void TOutlookBtn::mouseReleaseEvent(QMouseEvent *event)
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
        const QPointer<TOutlookBtn> alive(this);
        emit clicked();
        if (!alive)
            return;
    }
    emit mouseUp(event->button(), event->modifiers(), at);

    // Hot follows where the mouse is now, which after a click handler may be elsewhere.
    HoverFlag = rect().contains(mapFromGlobal(QCursor::pos()));
    PressFlag = false;
    update();
}

// The flat button: transparent bitmap drawing, its looks per style and state, and how it follows
// the mouse. Looks are checked by rendering the button onto a known background and reading pixels.
#include "controls/FlatButton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMap>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// Fixture colours. Every one differs from every other, so a pixel tells where it came from.
const QRgb Background = qRgb(10, 200, 30);
const QRgb Face = qRgb(200, 190, 180);
const QRgb Highlight = qRgb(250, 250, 240);
const QRgb Shadow = qRgb(90, 80, 70);
const QRgb ButtonText = qRgb(150, 0, 0);
const QRgb FontColour = qRgb(0, 0, 160);
// Besides marking the transparent pixels of the pictures below, this is passed to
// drawTransparentBitmap with RGB_MASK applied. qRgb() sets the alpha byte to 255, and the mask
// removes it so that just the three colour bytes are handed over.
const QRgb Key = qRgb(255, 0, 128);

// Small pictures written as rows of letters, one letter a pixel.
const QMap<QChar, QRgb> &letterColours()
{
    // The map is read in both directions, so no two letters may share a value: rowsOf() looks the
    // letter up from the colour. 'k' and 't' differ in their alpha byte alone, 255 against 0, and
    // 't' can be told apart only in an image format that stores alpha.
    static const QMap<QChar, QRgb> colours{
        {u'.', Key},
        {u'w', qRgb(255, 255, 255)},
        {u'k', qRgb(0, 0, 0)},
        {u'R', qRgb(220, 20, 20)},
        {u'G', qRgb(20, 160, 20)},
        {u'B', qRgb(20, 20, 220)},
        {u't', qRgba(0, 0, 0, 0)},
        {u'g', Background},
        {u'f', Face},
    };
    return colours;
}

// The first row sets the width, so the list must not be empty and no later row may be shorter. A
// letter missing from the map gives the value 0, which an RGB32 image stores as black, so a typing
// error shows up as black pixels and not as a failure here.
QImage picture(const QStringList &rows, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(int(rows.first().size()), int(rows.size()), format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, letterColours().value(rows.at(y).at(x)));
    return image;
}

// The reverse of picture(), so that a failed comparison prints readable rows. The colour must
// match exactly, alpha included; a blended or unexpected colour turns into '?' and so cannot equal
// any expected row.
QStringList rowsOf(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += letterColours().key(image.pixel(x, y), u'?');
        rows << row;
    }
    return rows;
}

void usePalette(FlatButton &button)
{
    // Starting from the button's own palette leaves the roles not named here as they were.
    QPalette palette = button.palette();
    // All three groups get the same colours, because which group a widget draws with depends on
    // its window being active and on its being enabled, and the tests do not control the former.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, Face);
        palette.setColor(group, QPalette::Light, Highlight);
        palette.setColor(group, QPalette::Dark, Shadow);
        palette.setColor(group, QPalette::ButtonText, ButtonText);
        palette.setColor(group, QPalette::WindowText, FontColour);
    }
    // WindowText is the one role set here that differs by group: text drawn from the disabled
    // group would be grey and would not be counted as FontColour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, qRgb(128, 128, 128));
    button.setPalette(palette);
}

// A font without smoothing: letters are drawn in exactly the pen's colour.
QFont crispFont(int pixelHeight = 17)
{
    QFont font;
    // A size in pixels does not depend on the screen's dots per inch, so the layout sums in the
    // tests hold on every display.
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    // The tests count letter pixels by exact colour. Smoothed edges would be mixtures of text and
    // background and would escape the count.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Paints the button as it is now, through its ordinary paint event, at one image pixel per widget
// pixel.
QImage rendered(FlatButton &button)
{
    QImage out(button.size(), QImage::Format_RGB32);
    out.fill(Background);
    // The empty flags replace render()'s defaults, which would also draw the window background.
    // That would cover the Background fill, and the tests could no longer see which pixels the
    // button left untouched.
    button.render(&out, QPoint(), QRegion(), QWidget::RenderFlags());
    return out;
}

// The smallest rectangle holding every pixel that is not the background.
QRect inkBounds(const QImage &image, QRgb background = Background)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other one. The
    // first differing pixel therefore becomes the bounds by itself, and an image without ink
    // returns QRect(), which callers compare against.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int count(const QImage &image, QRgb colour)
{
    // The comparison covers all four bytes. The images counted here are RGB32, whose pixels read
    // back with alpha 255, matching colours made by qRgb().
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

void enter(FlatButton &button)
{
    // The event is made by hand and the real cursor stays where it is. sendEvent() delivers it
    // before returning, so the caller can check isHot() on the next line.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), button.mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(&button, &event);
}

void leave(FlatButton &button)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &event);
}

void move(FlatButton &button, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    // For a move, the event's own button is NoButton; buttons kept down during a drag travel in
    // `held`. Sending straight to the button also reaches it with `at` outside its rectangle, as a
    // widget that has grabbed the mouse would receive it.
    QMouseEvent event(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

// Releases the left button at `at`, with the cursor there, as a real release is.
void release(FlatButton &button, QPoint at)
{
    // The cursor must be moved before the release is sent, because the button decides whether it
    // is still hot from the cursor's position while it handles the release.
    QCursor::setPos(button.mapToGlobal(at));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The filter sees events before the widget does, so it must be installed before the first
    // paint that is to be counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets the event go on to the widget. Returning true would swallow the paint,
    // and the button would not be drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void deliverPendingPaints()
{
    // update() only schedules a paint, and handling one event can post further ones, so a single
    // pass may leave a paint waiting. processEvents() returns at once when nothing is pending,
    // which keeps the loop short.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The expected edges: Raised has Highlight at the top and left and Shadow at the bottom and right,
// Sunken the other way round, and None shows whatever is inside the button.
enum class Frame { None, Raised, Sunken };
// PressedDraggedOff means the left button went down on the button and was then moved outside while
// held: pressed is still set but hot is not.
enum class State { Cold, Hot, PressedHot, PressedDraggedOff };

} // namespace

// Registers the enum with the meta-type system that QTest columns and QFETCH pass values through.
// The macro specialises a template of Qt's, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Frame)
Q_DECLARE_METATYPE(State)

class FlatButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls each private slot as a test and finds its table by the name with "_data"
    // added, so the two names must be changed together.
    void drawTransparentBitmap_data();
    void drawTransparentBitmap();
    void newButtonShowsOnlyARaisedFrame();
    void looks_data();
    void looks();
    void pressedShiftsCaptionOneRightOneDown_data();
    void pressedShiftsCaptionOneRightOneDown();
    void pressedShiftsBitmapOneRightOneDown();
    void newBitmapIsDrawnWithItsOwnTransparentColour_data();
    void newBitmapIsDrawnWithItsOwnTransparentColour();
    void checkedCaptionStandsOnButtonFace();
    void captionSitsUnderTheBitmap();
    void looksAtDevicePixelRatio2DrawTheCaptionAtThatResolution_data();
    void looksAtDevicePixelRatio2DrawTheCaptionAtThatResolution();
    void captionShowsItsFirstLineWithTabsExpanded();
    void longCaptionIsDrawnWhole();
    void changeAfterAPaintShowsAtTheNext_data();
    void changeAfterAPaintShowsAtTheNext();
    void contentLargerThanTheButtonIsCentredAndCut();
    void moveSetsHot_data();
    void moveSetsHot();
    void releaseSetsHotFromTheCursorAndClicksInside_data();
    void releaseSetsHotFromTheCursorAndClicksInside();
    void draggedOffStaysSunkenUntilReleased();
    void secondPressOfADoubleClickDoesNotPress();
    void repaints_data();
    void repaints();
};

// Table rows stay one case per line.
// clang-format off
void FlatButtonTest::drawTransparentBitmap_data()
{
    // Each row below must stream its values in the order of these columns and with exactly these
    // types, since QFETCH looks a value up by name and checks its type.
    QTest::addColumn<QStringList>("target");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("expected");

    // The bitmap is "R.G" over ".BB"; '.' is its transparent colour.
    const QStringList target{"wwwww", "wkwkw", "wwwww"};
    // With the bitmap at (1, 0), its top row puts R at x 1 and G at x 3 and leaves the w at x 2.
    // Its second row skips x 1, where the target's k stays, and puts B at x 2 and 3.
    const QStringList inside{"wRwGw", "wkBBw", "wwwww"};
    const auto argb = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("inside") << target << argb << QPoint(1, 0) << inside;
    QTest::newRow("RGB32 target") << target << QImage::Format_RGB32 << QPoint(1, 0) << inside;
    QTest::newRow("24-bit target") << target << QImage::Format_RGB888 << QPoint(1, 0) << inside;
    // At (-1, -1) the top row and left column fall outside. What is left is the bitmap's ".BB"
    // without its dot, which lands at (0, 0) and (1, 0).
    QTest::newRow("cut at the top left") << target << argb << QPoint(-1, -1) << QStringList{"BBwww", "wkwkw", "wwwww"};
    // Only the bitmap's first row reaches the target: R lands at (3, 2), the transparent pixel at
    // (4, 2), and G would be at x 5, one past the last column.
    QTest::newRow("cut at the bottom right") << target << argb << QPoint(3, 2) << QStringList{"wwwww", "wkwkw", "wwwRw"};
    QTest::newRow("wholly outside") << target << argb << QPoint(5, 0) << target;
    // Pixels of the transparent colour must leave the target's alpha at 0, while the drawn ones
    // must arrive fully opaque; otherwise the letters R, G and B would not be recognised.
    QTest::newRow("transparent target stays transparent") << QStringList{"ttttt", "ttttt", "ttttt"} << argb << QPoint(1, 1) << QStringList{"ttttt", "tRtGt", "ttBBt"};
}
// clang-format on

void FlatButtonTest::drawTransparentBitmap()
{
    QFETCH(QStringList, target);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, at);
    QFETCH(QStringList, expected);

    QImage image = picture(target, format);
    const QImage bitmap = picture({"R.G", ".BB"});
    // copy() makes separate pixel data. A plain assignment would share it with `bitmap`, and a
    // write into that shared memory would change both sides of the comparison below.
    const QImage bitmapBefore = bitmap.copy();
    ::drawTransparentBitmap(image, bitmap, at.x(), at.y(), Key & RGB_MASK);

    QCOMPARE(rowsOf(image), expected);
    QCOMPARE(bitmap, bitmapBefore);
}

void FlatButtonTest::newButtonShowsOnlyARaisedFrame()
{
    FlatButton button;
    usePalette(button);
    // These defaults matter to other tests too: a button on which setLook() is not called is
    // expected to draw its FrameAlways frame.
    QCOMPARE(button.size(), QSize(30, 30));
    QCOMPARE(button.look(), FlatButton::FrameAlways);
    QVERIFY(button.caption().isEmpty());
    QVERIFY(button.bitmap().isNull());
    QVERIFY(!button.isChecked() && !button.isHot() && !button.isPressed());

    const QImage image = rendered(button);
    QCOMPARE(image.pixel(0, 0), Highlight);
    QCOMPARE(image.pixel(29, 29), Shadow);
    // Everything inside the frame is the background.
    QCOMPARE(inkBounds(image.copy(1, 1, 28, 28)), QRect());
}

// Table rows stay one case per line.
// clang-format off
void FlatButtonTest::looks_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<State>("state");
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<bool>("filled");

    // Each entry gives one style's frame in the four states, and the loop below turns it into four
    // rows, so five styles make twenty. The entry with value 7 is no named look and is expected to
    // behave like FrameNever.
    const struct
    {
        const char *name;
        int style;
        Frame cold, hot, pressedHot, draggedOff;
        bool filledWhileHot;
    } styles[] = {
        {"FrameNever", FlatButton::FrameNever, Frame::None, Frame::None, Frame::None, Frame::None, false},
        {"FrameAlways", FlatButton::FrameAlways, Frame::Raised, Frame::Raised, Frame::Sunken,
         Frame::Sunken, false},
        {"FrameWhenHot", FlatButton::FrameWhenHot, Frame::None, Frame::Raised, Frame::Sunken,
         Frame::Sunken, false},
        {"FilledWhenHot", FlatButton::FilledWhenHot, Frame::None, Frame::Raised, Frame::Sunken,
         Frame::Sunken, true},
        {"other value 7", 7, Frame::None, Frame::None, Frame::None, Frame::None, false},
    };
    for (const auto &s : styles) {
        QTest::addRow("%s cold", s.name) << s.style << State::Cold << s.cold << false;
        QTest::addRow("%s hot", s.name) << s.style << State::Hot << s.hot << s.filledWhileHot;
        QTest::addRow("%s pressed", s.name) << s.style << State::PressedHot << s.pressedHot << s.filledWhileHot;
        // Once dragged off, the frame still follows pressed and stays sunken, but the fill follows
        // hot and is gone, hence the fixed false.
        QTest::addRow("%s pressed, dragged off", s.name) << s.style << State::PressedDraggedOff << s.draggedOff << false;
    }
}
// clang-format on

void FlatButtonTest::looks()
{
    QFETCH(int, style);
    QFETCH(State, state);
    QFETCH(Frame, frame);
    QFETCH(bool, filled);

    FlatButton button;
    button.resize(20, 12);
    usePalette(button);
    button.setLook(FlatButton::Look(style));
    // The states build on one another in the order a real pointer would cause them: enter, then
    // press, then drag. Skipping the enter would test a press on a button that had not been
    // entered.
    if (state != State::Cold)
        enter(button);
    if (state == State::PressedHot || state == State::PressedDraggedOff)
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 6));
    // The button is 20 wide, so x 40 is well outside, and the left button is reported as still
    // held.
    if (state == State::PressedDraggedOff)
        move(button, QPoint(40, 6), Qt::LeftButton);

    const QImage image = rendered(button);
    // With no frame, the edge pixels show the same as the interior: the face when filled, else the
    // background.
    const QRgb inside = filled ? Face : Background;
    const QRgb topLeft = frame == Frame::Raised   ? Highlight
                         : frame == Frame::Sunken ? Shadow
                                                  : inside;
    const QRgb bottomRight = frame == Frame::Raised   ? Shadow
                             : frame == Frame::Sunken ? Highlight
                                                      : inside;
    QCOMPARE(image.pixel(0, 0), topLeft);
    // The top edge ends at x 18 and the left edge at y 10, one pixel short of the 20 x 12 button's
    // last column and row.
    QCOMPARE(image.pixel(18, 0), topLeft);
    QCOMPARE(image.pixel(0, 10), topLeft);
    // The corners at the top right and bottom left belong to the bottom and right edges.
    QCOMPARE(image.pixel(19, 0), bottomRight);
    QCOMPARE(image.pixel(0, 11), bottomRight);
    QCOMPARE(image.pixel(19, 11), bottomRight);
    QCOMPARE(image.pixel(10, 6), inside);
    // This pixel lies directly inside the corner, so the check fails if the frame is more than one
    // pixel thick.
    QCOMPARE(image.pixel(1, 1), inside);

    // A disabled button looks the same.
    button.setEnabled(false);
    // The hot and pressed state set up above is still in force, so the comparison covers frame and
    // fill for every row of the table.
    QCOMPARE(rendered(button), image);
}

void FlatButtonTest::pressedShiftsCaptionOneRightOneDown_data()
{
    QTest::addColumn<int>("width");
    // Both parities of the free width, and a caption wider than the button.
    QTest::newRow("95 wide") << 95;
    QTest::newRow("96 wide") << 96;
    // Here the free width, button width less text width, is negative. Halving an odd negative
    // number in C++ rounds toward zero, so centring could slip by a pixel on this side of zero
    // only; both parities are tried again.
    QTest::newRow("narrower than the text") << 30;
    QTest::newRow("narrower than the text, odd") << 31;
}

void FlatButtonTest::pressedShiftsCaptionOneRightOneDown()
{
    QFETCH(int, width);

    FlatButton button;
    button.resize(width, 22);
    usePalette(button);
    button.setFont(crispFont());
    // Without a frame the caption is the only ink, so the shifted comparison below is not
    // disturbed by edges that do not move.
    button.setLook(FlatButton::FrameNever);
    button.setCaption(QStringLiteral("Donate"));
    const QImage released = rendered(button);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    const QImage pressed = rendered(button);

    // Guards against a caption that is not drawn at all: two blank pictures would match under any
    // shift.
    QVERIFY(count(released, FontColour) > 50);
    // While pressed the caption's box starts two pixels in and keeps its bottom, so the pressed
    // caption loses its two leftmost columns and its lowest row.
    const int textHeight = QFontMetrics(crispFont()).height();
    // The caption's box is one line high and centred. For a font 20 pixels high, top is 1 and
    // `compared` covers rows 1 to 19; moved by one it covers rows 2 to 20. At width 95 the columns
    // are 1 to 93, then 2 to 94, which still ends on the button's last column.
    const int top = (22 - textHeight) / 2;
    const QRect compared(1, top, width - 2, textHeight - 1);
    QCOMPARE(pressed.copy(compared.translated(1, 1)), released.copy(compared));
    QVERIFY(pressed != released);
}

void FlatButtonTest::pressedShiftsBitmapOneRightOneDown()
{
    FlatButton button;
    button.resize(10, 10);
    // usePalette() is not needed here: with FrameNever and no caption, the pixels read below come
    // from the bitmap or the background.
    button.setLook(FlatButton::FrameNever);
    button.setBitmap(picture({"RG", ".B"}));

    // Centred: at (4, 4). The four pixels from (3, 3) on, 'g' for the background.
    QCOMPARE(rowsOf(rendered(button).copy(3, 3, 4, 4)),
             (QStringList{"gggg", "gRGg", "ggBg", "gggg"}));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(4, 4));
    // The bitmap now starts at (5, 5), so its R is the third letter of the third row. Its
    // transparent pixel at (5, 6) shows the background, not a remnant of the earlier position.
    QCOMPARE(rowsOf(rendered(button).copy(3, 3, 4, 4)),
             (QStringList{"gggg", "gggg", "ggRG", "gggB"}));
}

void FlatButtonTest::newBitmapIsDrawnWithItsOwnTransparentColour_data()
{
    // `under` is the letter that rowsOf() gives for what shows through, so it can be joined
    // directly to the expected row.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("under");

    // What shows through the transparent pixels: the background, or the hot fill.
    QTest::newRow("alone") << int(FlatButton::FrameNever) << "g";
    QTest::newRow("inside a frame") << int(FlatButton::FrameAlways) << "g";
    QTest::newRow("on the hot fill") << int(FlatButton::FilledWhenHot) << "f";
}

void FlatButtonTest::newBitmapIsDrawnWithItsOwnTransparentColour()
{
    QFETCH(int, style);
    QFETCH(QString, under);

    FlatButton button;
    button.resize(10, 10);
    usePalette(button);
    button.setLook(FlatButton::Look(style));
    // FilledWhenHot draws its fill only while hot, so the row that expects the face needs this.
    // The other two styles show the background inside whether hot or not.
    enter(button);

    // Centred: at (4, 4).
    button.setBitmap(picture({"RG", ".B"}));
    QCOMPARE(rowsOf(rendered(button).copy(4, 4, 2, 2)), (QStringList{"RG", under + "B"}));
    // The next picture has green in its bottom-left corner: green is now transparent, and the
    // pink that was is drawn.
    button.setBitmap(picture({"R.", "GR"}));
    // The '.' now expected at the top right is the pink pixel itself, read back by rowsOf(). If
    // the first picture's transparent colour were still in use, the background or fill would show
    // there and green would appear below.
    QCOMPARE(rowsOf(rendered(button).copy(4, 4, 2, 2)), (QStringList{"R.", under + "R"}));
}

void FlatButtonTest::checkedCaptionStandsOnButtonFace()
{
    FlatButton button;
    button.resize(95, 22);
    usePalette(button);
    button.setFont(crispFont());
    button.setLook(FlatButton::FrameNever);
    button.setCaption(QStringLiteral("Donate"));

    const QImage plain = rendered(button);
    // Face must be absent at first, so that every such pixel found after checking is due to the
    // checked state.
    QCOMPARE(count(plain, Face), 0);
    QVERIFY(count(plain, FontColour) > 50);

    button.setChecked(true);
    const QImage checked = rendered(button);
    QCOMPARE(count(checked, FontColour), 0);
    // Equal counts mean the same letters are drawn and only their colour moves from WindowText to
    // ButtonText.
    QCOMPARE(count(checked, ButtonText), count(plain, FontColour));
    // Between and around the letters, within the text's extent, the face replaces the background.
    const QRect ink = inkBounds(plain);
    const QImage letters = checked.copy(ink);
    // `ink` was measured on the unchecked caption, so it spans the letters from end to end. No
    // background may remain in it, not even in the gaps between them.
    QCOMPARE(count(letters, Background), 0);
    QVERIFY(count(letters, Face) > 0);
    // Outside that extent, left and right, the background still shows.
    QCOMPARE(checked.pixel(2, 11), Background);
    QCOMPARE(checked.pixel(92, 11), Background);
}

void FlatButtonTest::captionSitsUnderTheBitmap()
{
    FlatButton button;
    button.resize(60, 50);
    usePalette(button);
    button.setFont(crispFont(13));
    button.setLook(FlatButton::FrameNever);
    // The last row is wholly transparent, so the layout works with a height of 3 while only 2 rows
    // are visible. The picture is centred at (28, 23), and its ink is 4 x 2.
    const QImage bitmap = picture({"RRRR", "RRRR", "...."});
    button.setBitmap(bitmap);

    // Without a caption the bitmap is centred.
    QCOMPARE(inkBounds(rendered(button)), QRect((60 - 4) / 2, (50 - 3) / 2, 4, 2));

    // With one it is raised by half a text line and the caption starts three pixels below it.
    button.setCaption(QStringLiteral("Hi"));
    const int textHeight = QFontMetrics(crispFont(13)).height();
    // Bitmap and text line are centred together as one block. For a font 16 pixels high this is
    // (50 - 3 - 16) / 2 = 15, against 23 without a caption. x stays 28, because the bitmap is
    // centred across the width by itself.
    const int imageTop = (50 - 3 - textHeight) / 2;
    const QImage image = rendered(button);
    QCOMPARE(image.pixel(28, imageTop), qRgb(220, 20, 20));
    QCOMPARE(image.pixel(28, imageTop - 1), Background);
    // The crop starts at the row right after the bitmap's three, so `text` is measured from there,
    // and a bottom below textHeight means that the caption fits in one line's height.
    // QRect::bottom() is the last row inside, hence the strict comparison.
    const QRect text = inkBounds(image.copy(0, imageTop + 3, 60, 50 - imageTop - 3));
    QVERIFY(!text.isEmpty());
    QVERIFY(text.bottom() < textHeight);
    // Nothing is drawn in the gap between the bitmap and the caption's box.
    QCOMPARE(inkBounds(image.copy(0, imageTop + 2, 60, 1)), QRect());

    // Without a bitmap the caption is centred vertically in its one-line box.
    button.setBitmap(QImage());
    // A null image takes the bitmap away, and the caption alone is centred. With a 16-pixel font
    // the box runs from row 17 to row 32.
    const QRect alone = inkBounds(rendered(button));
    const int boxTop = (50 - textHeight) / 2;
    QVERIFY(alone.top() >= boxTop);
    QVERIFY(alone.bottom() < boxTop + textHeight);
}

void FlatButtonTest::looksAtDevicePixelRatio2DrawTheCaptionAtThatResolution_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("checked");
    QTest::newRow("FrameNever") << int(FlatButton::FrameNever) << State::Cold << false;
    QTest::newRow("FrameAlways, pressed")
        << int(FlatButton::FrameAlways) << State::PressedHot << false;
    QTest::newRow("FrameWhenHot, hot") << int(FlatButton::FrameWhenHot) << State::Hot << false;
    QTest::newRow("FilledWhenHot, hot and checked")
        << int(FlatButton::FilledWhenHot) << State::Hot << true;
}

// At a device pixel ratio of 2 the button is the one painted at 1 with every pixel doubled (frame,
// fill, bitmap), except for the caption's line, whose letters are painted at the finer resolution:
// not made of doubled pixels.
void FlatButtonTest::looksAtDevicePixelRatio2DrawTheCaptionAtThatResolution()
{
    QFETCH(int, style);
    QFETCH(State, state);
    QFETCH(bool, checked);

    FlatButton button;
    button.resize(60, 40);
    usePalette(button);
    button.setFont(crispFont(13));
    button.setLook(FlatButton::Look(style));
    // Neighbouring blocks of strong colours make any smoothing during enlargement visible as a
    // mixed colour, which would break the doubled-pixel check.
    button.setBitmap(picture({"RRGGBB", "RRGGBB", "kk..ww", "......"}));
    button.setCaption(QStringLiteral("Wx"));
    button.setChecked(checked);
    if (state != State::Cold)
        enter(button);
    if (state == State::PressedHot)
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 20));

    const auto paintedAt = [&button](qreal ratio) {
        QImage image((QSizeF(button.size()) * ratio).toSize(), QImage::Format_RGB32);
        // With the ratio set before the painter is opened, the painter works in the button's own
        // 60 x 40 coordinates while the image holds 120 x 80 pixels at ratio 2. paint() can then
        // draw without being told the size of the image.
        image.setDevicePixelRatio(ratio);
        image.fill(Background);
        QPainter painter(&image);
        button.paint(painter);
        // The painter must let go of the image before the image is changed and returned.
        painter.end();
        image.setDevicePixelRatio(1);
        return image;
    };
    const QImage once = paintedAt(1);
    const QImage twice = paintedAt(2);
    QCOMPARE(twice.size(), QSize(120, 80));

    // The caption's line lies between the bitmap (pressed: one lower) and the bottom edge.
    const int textHeight = QFontMetrics(crispFont(13)).height();
    // For a 16-pixel font this is (40 - 4 - 16) / 2 + 4 = 14, the first row under the bitmap, or
    // 15 when pressed. The caption's line is taken to begin after that row, which therefore still
    // has to be doubled.
    const int bitmapBottom = (40 - 4 - textHeight) / 2 + 4 + (state == State::PressedHot ? 1 : 0);
    const auto inCaptionLine = [&](int x, int y) {
        // The limits on x and the upper one on y leave out the outermost pixels, so that the frame
        // is held to the doubling rule as well.
        return y > bitmapBottom && y < 39 && x > 0 && x < 59;
    };
    // One pixel that is not doubled is enough. Most of the caption's line is empty or solid and
    // looks doubled at either resolution, so single pixels there prove nothing.
    bool finer = false;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QRgb one = once.pixel(x, y);
            // Pixel (x, y) at ratio 1 corresponds to a 2 x 2 block at ratio 2: (3, 5) becomes (6,
            // 10), (7, 10), (6, 11) and (7, 11).
            const QRgb block[] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                                  twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1)};
            const bool doubled = std::all_of(std::begin(block), std::end(block),
                                             [one](QRgb pixel) { return pixel == one; });
            if (inCaptionLine(x, y))
                finer = finer || !doubled;
            else if (!doubled)
                QFAIL(qPrintable(
                    QStringLiteral("not the pixel at 1 doubled at %1, %2").arg(x).arg(y)));
        }
    }
    QVERIFY2(finer, "the caption is the one painted at 1 with its pixels doubled");
}

void FlatButtonTest::captionShowsItsFirstLineWithTabsExpanded()
{
    FlatButton button;
    button.resize(200, 40);
    usePalette(button);
    button.setFont(crispFont(13));
    button.setLook(FlatButton::FrameNever);

    button.setCaption(QStringLiteral("AB"));
    const QImage oneLine = rendered(button);
    button.setCaption(QStringLiteral("AB\nCD"));
    // Equality of the whole picture also shows that the second line takes no part in the layout:
    // if it did, the first line would sit higher.
    QCOMPARE(rendered(button), oneLine);
    button.setCaption(QStringLiteral("AB\r\nCD"));
    QCOMPARE(rendered(button), oneLine);

    // A tab reaches the next stop, eight average character widths from the line's start.
    button.setCaption(QStringLiteral("A\tB"));
    // A starts the line and B starts at the tab stop, so the ink reaches from A's left edge to B's
    // right edge. With an average width of 8 and a B that advances 10, the stop is at 64 and the
    // width must lie from 65 to 74. The upper limit rules out a jump to the second stop.
    const QRect tabbed = inkBounds(rendered(button));
    const QFontMetrics metrics(crispFont(13));
    QVERIFY2(tabbed.width() > 8 * metrics.averageCharWidth(),
             qPrintable(QString::number(tabbed.width())));
    QVERIFY(tabbed.width() <= 8 * metrics.averageCharWidth() + metrics.horizontalAdvance(u'B'));
}

void FlatButtonTest::longCaptionIsDrawnWhole()
{
    FlatButton button;
    // Wide enough for sixty letters of up to 15 pixels each, so that a caption cut off by the
    // button's own edge does not confuse the result.
    button.resize(900, 30);
    usePalette(button);
    button.setFont(crispFont(13));
    button.setLook(FlatButton::FrameNever);

    const QString caption = QString(u'M').repeated(60);
    button.setCaption(caption.left(43));
    const int width43 = inkBounds(rendered(button)).width();
    button.setCaption(caption);
    // Sixty letters should be about 60/43 as wide as 43 of them; asking for more than 55/43 leaves
    // room for the letters' side margins. If 43 letters measure 473 pixels, the limit is 605 and
    // the full caption about 660. Multiplying before dividing keeps the integer result exact
    // enough.
    QVERIFY(inkBounds(rendered(button)).width() > width43 * 55 / 43);
}

// The button keeps its composed look from paint to paint; whatever changes in between shows at
// the next paint exactly as on a button that was never painted before.
void FlatButtonTest::changeAfterAPaintShowsAtTheNext_data()
{
    using Change = std::function<void(FlatButton &)>;
    // Each row carries the change itself as a function, so the test can apply the very same one to
    // two buttons.
    QTest::addColumn<Change>("change");
    QTest::newRow("font") << Change([](FlatButton &b) { b.setFont(crispFont(13)); });
    // Only the Active group is changed, and the test still demands a different picture, so the
    // caption has to take its colour from that group even on a button that was not shown.
    QTest::newRow("caption colour") << Change([](FlatButton &b) {
        QPalette palette = b.palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, ButtonText);
        b.setPalette(palette);
    });
    QTest::newRow("size") << Change([](FlatButton &b) { b.resize(80, 30); });
    QTest::newRow("look") << Change([](FlatButton &b) { b.setLook(FlatButton::FrameAlways); });
    QTest::newRow("bitmap") << Change([](FlatButton &b) { b.setBitmap(picture({"RG.", "GR."})); });
}

void FlatButtonTest::changeAfterAPaintShowsAtTheNext()
{
    QFETCH(std::function<void(FlatButton &)>, change);
    // Both buttons go through the same setup, so that the paint before the change is the only
    // difference between them.
    const auto made = [](FlatButton &button) {
        button.resize(95, 22);
        usePalette(button);
        button.setFont(crispFont());
        button.setLook(FlatButton::FrameNever);
        button.setCaption(QStringLiteral("Donate"));
    };
    FlatButton painted;
    made(painted);
    // This paint is what gives `painted` a composed look that could be out of date after the
    // change.
    const QImage before = rendered(painted);
    change(painted);
    FlatButton fresh;
    made(fresh);
    change(fresh);
    const QImage expected = rendered(fresh);
    // Without this check, a change that makes no visible difference would let the test pass even
    // if the old look were still shown.
    QVERIFY(expected != before);
    QCOMPARE(rendered(painted), expected);
}

void FlatButtonTest::contentLargerThanTheButtonIsCentredAndCut()
{
    FlatButton button;
    // The bitmap's position becomes negative, ((10 - 20) / 2, (8 - 16) / 2) = (-5, -4), so its
    // pixel (5, 4) lands on (0, 0) and (14, 11) on (9, 7).
    button.resize(10, 8);
    usePalette(button);
    button.setLook(FlatButton::FrameNever);

    // 20 x 16, red at (5, 4), the first pixel that lands on the button, and blue at (14, 11), the
    // last; the rest transparent.
    QImage bitmap(20, 16, QImage::Format_RGB32);
    // The fill also sets the bottom-left pixel, from which the button takes the transparent
    // colour.
    bitmap.fill(Key);
    bitmap.setPixel(5, 4, qRgb(220, 20, 20));
    bitmap.setPixel(14, 11, qRgb(20, 20, 220));
    button.setBitmap(bitmap);
    const QImage image = rendered(button);
    QCOMPARE(image.pixel(0, 0), qRgb(220, 20, 20));
    QCOMPARE(image.pixel(9, 7), qRgb(20, 20, 220));
    // All 80 pixels except the red and the blue one must still be background, so nothing else of
    // the large bitmap may show.
    QCOMPARE(count(image, Background), 10 * 8 - 2);

    // A caption taller than the button is drawn around its middle and cut.
    button.setBitmap(QImage());
    button.setFont(crispFont(40));
    button.setCaption(QStringLiteral("I"));
    QVERIFY(count(rendered(button), FontColour) > 0);
}

void FlatButtonTest::moveSetsHot_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("paintedFirst");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("hot");

    // The bitmap lands at (8, 8) on the 20 x 20 button; its top-left 2 x 2 pixels are opaque.
    QTest::newRow("FrameNever over the opaque part") << 0 << true << QPoint(9, 9) << true;
    QTest::newRow("FrameNever over a transparent pixel") << 0 << true << QPoint(10, 10) << false;
    QTest::newRow("FrameNever beside the bitmap") << 0 << true << QPoint(2, 2) << false;
    // The same point gives the opposite result because, for this style, the hit test relies on
    // what was last painted, and nothing has been. FrameAlways below needs no paint first.
    QTest::newRow("FrameNever before the first paint") << 0 << false << QPoint(9, 9) << false;
    QTest::newRow("other value as FrameNever") << 9 << true << QPoint(8, 8) << true;
    QTest::newRow("other value, transparent") << 9 << true << QPoint(11, 11) << false;
    QTest::newRow("FrameAlways anywhere") << 1 << false << QPoint(2, 2) << true;
    QTest::newRow("FrameWhenHot anywhere") << 2 << true << QPoint(10, 10) << true;
    QTest::newRow("FilledWhenHot anywhere") << 3 << true << QPoint(2, 2) << true;
}

void FlatButtonTest::moveSetsHot()
{
    QFETCH(int, style);
    QFETCH(bool, paintedFirst);
    QFETCH(QPoint, at);
    QFETCH(bool, hot);

    FlatButton button;
    button.resize(20, 20);
    button.setLook(FlatButton::Look(style));
    button.setBitmap(picture({"RR..", "RR..", "....", "...."}));
    if (paintedFirst)
        rendered(button);
    // The spy is in place before the enter or leave below, so a count of one also shows that those
    // two do not emit mouseMove.
    QSignalSpy moves(&button, &FlatButton::mouseMove);

    // Start from the opposite state, to see the move set it.
    if (hot)
        leave(button);
    else
        enter(button);
    move(button, at);
    QCOMPARE(button.isHot(), hot);
    QCOMPARE(moves.size(), 1);
    // The signal's second argument is the position, given in the button's own coordinates.
    QCOMPARE(moves.first().at(1).toPoint(), at);
}

void FlatButtonTest::releaseSetsHotFromTheCursorAndClicksInside_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("inside");

    QTest::newRow("inside") << QPoint(5, 5) << true;
    // On the 20 x 12 button the last pixel is (19, 11). The next two rows step one pixel beyond
    // it, to x 20 and to y 12, to catch a bounds check that is off by one.
    QTest::newRow("last pixel inside") << QPoint(19, 11) << true;
    QTest::newRow("just right of it") << QPoint(20, 5) << false;
    QTest::newRow("just below it") << QPoint(5, 12) << false;
    QTest::newRow("far off") << QPoint(-30, 50) << false;
}

void FlatButtonTest::releaseSetsHotFromTheCursorAndClicksInside()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, inside);

    FlatButton button;
    button.resize(20, 12);
    usePalette(button);
    button.setLook(FlatButton::FrameWhenHot);
    QSignalSpy clicks(&button, &FlatButton::clicked);
    QSignalSpy ups(&button, &FlatButton::mouseUp);
    // The click comes before pressed is cleared.
    bool pressedWhenClicked = false;
    // Signal and slot are in the same thread, so the lambda runs inside the emit and sees the
    // state at that moment. Without a click the flag stays false, which is why it can be compared
    // with `inside`.
    connect(&button, &FlatButton::clicked, this, [&] { pressedWhenClicked = button.isPressed(); });

    enter(button);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(button.isPressed());
    release(button, releaseAt);

    QCOMPARE(clicks.size(), inside ? 1 : 0);
    QCOMPARE(pressedWhenClicked, inside);
    // Unlike clicked, mouseUp is emitted wherever the button is released.
    QCOMPARE(ups.size(), 1);
    QVERIFY(!button.isPressed());
    QCOMPARE(button.isHot(), inside);
    // Released over it, a FrameWhenHot button keeps its raised frame; elsewhere the frame goes.
    QCOMPARE(rendered(button).pixel(0, 0), inside ? Highlight : Background);
}

void FlatButtonTest::draggedOffStaysSunkenUntilReleased()
{
    FlatButton button;
    button.resize(20, 12);
    usePalette(button);
    button.setLook(FlatButton::FilledWhenHot);
    QSignalSpy clicks(&button, &FlatButton::clicked);

    enter(button);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    move(button, QPoint(30, 5), Qt::LeftButton);
    QVERIFY(!button.isHot());
    QVERIFY(button.isPressed());
    // Sunken edge and bare interior together: the frame follows pressed, the fill follows hot.
    QCOMPARE(rendered(button).pixel(0, 0), Shadow);
    QCOMPARE(rendered(button).pixel(5, 5), Background);

    // Back over the button it is hot again; off it once more, and released there: no click.
    move(button, QPoint(6, 5), Qt::LeftButton);
    QVERIFY(button.isHot());
    QCOMPARE(rendered(button).pixel(5, 5), Face);
    move(button, QPoint(6, 50), Qt::LeftButton);
    // The helper places the cursor below the button too, so the release finds it outside and the
    // FilledWhenHot button ends up cold, without a frame.
    release(button, QPoint(6, 50));
    QCOMPARE(clicks.size(), 0);
    QVERIFY(!button.isPressed());
    QCOMPARE(rendered(button).pixel(0, 0), Background);
}

void FlatButtonTest::secondPressOfADoubleClickDoesNotPress()
{
    FlatButton button;
    button.resize(20, 12);
    usePalette(button);
    QSignalSpy clicks(&button, &FlatButton::clicked);
    const QPoint at(5, 5);

    QTest::mousePress(&button, Qt::LeftButton, {}, at);
    // The first click has to be complete, so that the checks at the end can tell whether the
    // second release added another.
    release(button, at);
    QCOMPARE(clicks.size(), 1);

    // Qt reports the second press as a press followed by a double click.
    QTest::mousePress(&button, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&button, Qt::LeftButton, {}, at);
    // The double click clears the pressed state that the press before it had set. The release that
    // follows then finds nothing pressed and emits no click, so the count stays at 1.
    QVERIFY(!button.isPressed());
    QCOMPARE(rendered(button).pixel(0, 0), Highlight);
    release(button, at);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(!button.isPressed());
}

namespace {
// What a table row does to the button. The test switches over these values without a default, so a
// new one needs a case there, and some also need a state prepared before counting starts.
enum class Action {
    Enter,
    Leave,
    Move,
    Press,
    Release,
    ReleaseAfterDoubleClick,
    CheckedSame,
    CheckedChanged,
    StyleSame,
    StyleChanged,
    CaptionSame,
    CaptionChanged,
    CaptionCaseChanged,
    BitmapSame,
};
}
Q_DECLARE_METATYPE(Action)

void FlatButtonTest::repaints_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("repaint");

    // Becoming hot changes neither what FrameNever draws nor what FrameAlways draws, so no paint
    // is expected for them. The other two styles gain a frame or a fill and must repaint; leaving
    // follows the same division.
    QTest::newRow("enter FrameNever") << 0 << Action::Enter << false;
    QTest::newRow("enter FrameAlways") << 1 << Action::Enter << false;
    QTest::newRow("enter FrameWhenHot") << 2 << Action::Enter << true;
    QTest::newRow("enter FilledWhenHot") << 3 << Action::Enter << true;
    QTest::newRow("leave FrameAlways") << 1 << Action::Leave << false;
    QTest::newRow("leave FrameWhenHot") << 2 << Action::Leave << true;
    QTest::newRow("leave FilledWhenHot") << 3 << Action::Leave << true;
    // A move by itself is not to schedule a paint, even in a style that does repaint on enter and
    // leave.
    QTest::newRow("move FilledWhenHot") << 3 << Action::Move << false;
    QTest::newRow("press FrameNever") << 0 << Action::Press << true;
    QTest::newRow("release FrameNever") << 0 << Action::Release << true;
    // The double click has already cleared the pressed state here, yet the release is still
    // expected to repaint.
    QTest::newRow("release after a double click") << 0 << Action::ReleaseAfterDoubleClick << true;
    QTest::newRow("Checked to its value") << 1 << Action::CheckedSame << false;
    QTest::newRow("Checked changed") << 1 << Action::CheckedChanged << true;
    QTest::newRow("Style to its value") << 1 << Action::StyleSame << false;
    QTest::newRow("Style changed") << 1 << Action::StyleChanged << true;
    QTest::newRow("Caption to its value") << 1 << Action::CaptionSame << false;
    QTest::newRow("Caption changed") << 1 << Action::CaptionChanged << true;
    // The caption is compared with regard to letter case, so "GO" counts as a change from "Go".
    QTest::newRow("Caption in other letter case") << 1 << Action::CaptionCaseChanged << true;
    // Setting a bitmap is expected to repaint even when the picture is equal to the present one,
    // unlike the setters for caption, look and checked.
    QTest::newRow("Bitmap set to the same picture") << 1 << Action::BitmapSame << true;
}

void FlatButtonTest::repaints()
{
    QFETCH(int, style);
    QFETCH(Action, action);
    QFETCH(bool, repaint);

    QWidget host;
    host.resize(100, 60);
    // The host owns the button and deletes it. The button needs a shown window around it, since
    // update() on a hidden widget produces no paint event.
    auto *button = new FlatButton(&host);
    button->move(10, 10);
    button->setLook(FlatButton::Look(style));
    button->setCaption(QStringLiteral("Go"));
    // The leading :: is needed because the local variable hides the function of the same name.
    const QImage picture = ::picture({"R.", ".."});
    button->setBitmap(picture);
    PaintCounter counter(button);
    host.show();
    deliverPendingPaints();
    // If the platform delivered no paints at all, every row that expects none would pass without
    // testing anything.
    QVERIFY2(counter.paints > 0, "the shown button was never painted");

    const QPoint at(5, 5);
    // A leave, or either kind of release, needs an earlier event to undo. That event may cause a
    // paint of its own, so pending paints are delivered and the counter is reset before the action
    // that is measured.
    if (action == Action::Leave)
        enter(*button);
    if (action == Action::Release)
        QTest::mousePress(button, Qt::LeftButton, {}, at);
    if (action == Action::ReleaseAfterDoubleClick) {
        QTest::mouseDClick(button, Qt::LeftButton, {}, at);
        QVERIFY(!button->isPressed());
    }
    deliverPendingPaints();
    counter.paints = 0;

    switch (action) {
    case Action::Enter:
        enter(*button);
        break;
    case Action::Leave:
        leave(*button);
        break;
    case Action::Move:
        move(*button, at);
        break;
    case Action::Press:
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        break;
    case Action::Release:
    case Action::ReleaseAfterDoubleClick:
        // The event is sent without moving the cursor, unlike in release(): on a shown window, a
        // moved cursor can bring enter and leave events whose repaints would be counted too.
        QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        break;
    case Action::CheckedSame:
        // The button has not been checked in this test, so false is the value it already has.
        button->setChecked(false);
        break;
    case Action::CheckedChanged:
        button->setChecked(true);
        break;
    case Action::StyleSame:
        button->setLook(FlatButton::Look(style));
        break;
    case Action::StyleChanged:
        button->setLook(FlatButton::FilledWhenHot);
        break;
    case Action::CaptionSame:
        button->setCaption(QStringLiteral("Go"));
        break;
    case Action::CaptionChanged:
        button->setCaption(QStringLiteral("Stop"));
        break;
    case Action::CaptionCaseChanged:
        button->setCaption(QStringLiteral("GO"));
        break;
    case Action::BitmapSame:
        button->setBitmap(picture);
        break;
    }
    deliverPendingPaints();
    // Qt may merge several updates into one paint, so the test asks whether a paint came and not
    // how many.
    QCOMPARE(counter.paints > 0, repaint);
}

// The macro's main() creates the QApplication that widgets need before they can be built. The moc
// file is included here because a class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(FlatButtonTest)
#include "tst_flatbutton.moc"

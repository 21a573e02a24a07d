// The parts of the program's own window frame on Wayland desktops: which buttons a window gets
// for its flags and size, where they sit, and where a press resizes. How the frame looks on a
// real compositor is tests/wayland/tst_waylandwindows.cpp's.
#include "FrameLayout.h"

#include <QTest>

using Button = FrameLayout::Button;

// Lets a list of buttons be a column of a test table, which stores its cells as meta-typed values.
// The macro specialises a template of Qt's, so it has to stand outside any namespace and before
// the first use of the type.
Q_DECLARE_METATYPE(QList<FrameLayout::Button>)

namespace {

// Size of the window's content without its frame. The tests derive the outer size from it with the
// frame's margins, so a change of the margins needs no new numbers here.
constexpr QSize Content(200, 100);

} // namespace

class FrameLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowFlagsAndSize_data();
    void buttonsFollowFlagsAndSize();
    void resizeEdges_data();
    void resizeEdges();
};

void FrameLayoutTest::buttonsFollowFlagsAndSize_data()
{
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<Qt::WindowFlags>("flags");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QList<Button>>("expected");

    // Asks for the maximise button too, so that the first two rows differ in the resizable flag
    // alone: without it Maximise drops out of the expected list.
    const Qt::WindowFlags all = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                | Qt::WindowCloseButtonHint;
    QTest::newRow("fixed size, maximise asked for")
        << Qt::Window << all << false << QList{Button::Close, Button::Minimise};
    QTest::newRow("resizable, all asked for")
        << Qt::Window << all << true << QList{Button::Close, Button::Maximise, Button::Minimise};
    QTest::newRow("fixed size, no maximise asked for")
        << Qt::Window << (all & ~Qt::WindowMaximizeButtonHint) << false
        << QList{Button::Close, Button::Minimise};
    QTest::newRow("dialog") << Qt::Dialog
                            << (Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint)
                            << false << QList{Button::Close};
    QTest::newRow("no hints: the usual buttons")
        << Qt::Window << Qt::WindowFlags() << true
        << QList{Button::Close, Button::Maximise, Button::Minimise};
    QTest::newRow("dialog without hints")
        << Qt::Dialog << Qt::WindowFlags() << true << QList{Button::Close};
    // With no button placed, the loop in the test does not run, and the title is measured against
    // the title bar's own right end.
    QTest::newRow("customised without buttons")
        << Qt::Window << (Qt::CustomizeWindowHint | Qt::WindowTitleHint) << true << QList<Button>();
}

// The buttons asked for, from right to left inside the title bar without overlapping; the title
// stops a button's width short of them, where no button is drawn.
void FrameLayoutTest::buttonsFollowFlagsAndSize()
{
    QFETCH(Qt::WindowType, type);
    QFETCH(Qt::WindowFlags, flags);
    QFETCH(bool, resizable);
    QFETCH(QList<Button>, expected);

    // The type is added to the flags because Qt keeps it in the same bits as the hints, while the
    // table's column holds hints alone.
    const FrameLayout frame(Content, type, flags | type, resizable);
    const QList<FrameLayout::PlacedButton> placed = frame.buttons();
    QList<Button> shown;
    // QRect::right() is the last column inside, so one more is the first column outside. From here
    // on `right` is the column that the next button must stay left of.
    int right = frame.titleBar().right() + 1;
    for (const FrameLayout::PlacedButton &button : placed) {
        shown.append(button.button);
        QVERIFY(frame.titleBar().contains(button.rect));
        QVERIFY(button.rect.right() < right);
        // Moving the limit to this button's left column proves both the order from right to left
        // and that no two buttons overlap.
        right = button.rect.left();
        QCOMPARE(frame.buttonAt(QRectF(button.rect).center()), button.button);
    }
    QCOMPARE(shown, expected);
    QVERIFY(frame.titleRect().right() + FrameLayout::ButtonSize.width() < right);
    QCOMPARE(frame.surfaceSize(), Content.grownBy(FrameLayout::margins()));
    QCOMPARE(frame.contentRect().size(), Content);
}

void FrameLayoutTest::resizeEdges_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<Qt::Edges>("edges");

    // The points are positions on the whole surface, frame included, not on the content.
    const QSize surface = Content.grownBy(FrameLayout::margins());
    const QPointF leftSide(1, surface.height() / 2);
    QTest::newRow("left side") << true << leftSide << Qt::Edges(Qt::LeftEdge);
    QTest::newRow("bottom right corner")
        << true << QPointF(surface.width() - 2, surface.height() - 1)
        << (Qt::RightEdge | Qt::BottomEdge);
    QTest::newRow("top left corner") << true << QPointF(1, 1) << (Qt::LeftEdge | Qt::TopEdge);
    // No edge is expected at a height of 10, so the strip that resizes at the top has to end above
    // it and leave the title bar for dragging.
    QTest::newRow("title bar") << true << QPointF(surface.width() / 2, 10) << Qt::Edges();
    QTest::newRow("content") << true << QPointF(surface.width() / 2, surface.height() / 2)
                             << Qt::Edges();
    QTest::newRow("outside") << true << QPointF(-1, 50) << Qt::Edges();
    QTest::newRow("fixed size") << false << leftSide << Qt::Edges();
}

void FrameLayoutTest::resizeEdges()
{
    QFETCH(bool, resizable);
    QFETCH(QPointF, point);
    QFETCH(Qt::Edges, edges);

    const FrameLayout frame(Content, Qt::Window, Qt::Window, resizable);
    QCOMPARE(frame.resizeEdgesAt(point), edges);
}

// The layout is plain arithmetic on sizes and flags, so the test runs without an application
// object.
QTEST_APPLESS_MAIN(FrameLayoutTest)
#include "tst_framelayout.moc"

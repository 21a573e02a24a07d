// How the three windows look and handle beyond their layout: their frames, group box frames, the
// tab stop of each radio group, and where the windows open.
#include "AppUnderTest.h"
#include "NativeFrame.h"

#include "platform/FontEngine.h"

#include "ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

namespace {

// The group box as its own paint draws it, without its controls, on its window's background.
QImage paintedWithoutControls(QGroupBox *box)
{
    QImage image(box->size(), QImage::Format_RGB32);
    const QColor background = box->palette().color(QPalette::Window);
    image.fill(background);
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Where the frame was drawn, and how thick its line is, found in the pixels: the first pixel
// that is not background seen from the middle of the left and right sides, and from the top and
// the bottom just inside the left edge, where no caption reaches.
struct DrawnFrame
{
    QRect outer;
    int lineWidth = 0;
    QRect inside() const { return outer.adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth); }
};

DrawnFrame drawnFrame(const QImage &image, QRgb background)
{
    // A style may fill the box: its inside counts as background too.
    const QRgb inside = image.pixel(image.width() / 2, image.height() / 2);
    const auto painted = [&](int x, int y) {
        return image.pixel(x, y) != background && image.pixel(x, y) != inside;
    };
    const int row = image.height() / 2;
    int left = 0;
    while (left < image.width() && !painted(left, row))
        ++left;
    int right = image.width() - 1;
    while (right > left && !painted(right, row))
        --right;
    DrawnFrame frame;
    while (left + frame.lineWidth < right && painted(left + frame.lineWidth, row))
        ++frame.lineWidth;
    const int column = left + frame.lineWidth + 1;
    int top = 0;
    while (top < image.height() && !painted(column, top))
        ++top;
    int bottom = image.height() - 1;
    while (bottom > top && !painted(column, bottom))
        --bottom;
    frame.outer = QRect(QPoint(left, top), QPoint(right, bottom));
    return frame;
}

// The rows holding the caption's letters: the only dark pixels a group box paints.
std::optional<std::pair<int, int>> captionRows(const QImage &image)
{
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 100)
                continue;
            rows = rows ? std::pair(rows->first, y) : std::pair(y, y);
            break;
        }
    }
    return rows;
}

// Shows `window` and makes it the active one, so that it takes keys and focus.
bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Presses `key` on whichever control has the focus; returns that control's name afterwards.
QString pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(no focus)");
    QTest::keyClick(focus, key, modifiers);
    focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(no focus)");
}

// How far the centre of `frame` lies from that of `reference`, in whole pixels; centres of odd
// sizes round by up to one.
int offCentre(const QRect &frame, const QRect &reference)
{
    return (frame.center() - reference.center()).manhattanLength();
}

// The darkness that `control` paints inside `area` (its own coordinates) over its background, drawn
// at `devicePixelRatio`, in whole black device pixels.
double inkIn(QWidget *control, const QRect &area, qreal devicePixelRatio)
{
    const QColor background = control->palette().color(control->backgroundRole());
    QImage image(control->size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect pixels(area.topLeft() * devicePixelRatio, area.size() * devicePixelRatio);
    double ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ink += qMax(0, qGray(background.rgb()) - qGray(image.pixel(x, y)));
    }
    return ink / qGray(background.rgb());
}

// Where a control draws its caption: a group box's title, the whole of a label or flat button.
QRect captionArea(QWidget *control)
{
    if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                            box);
    }
    return control->rect();
}

void useLanguage(AppUnderTest &app, const QString &language)
{
    QStringList lines = SettingsFile::defaultLines();
    lines[valueLine(Setting::Language)] = language;
    app.writeSettings(settingsBytes(lines));
    app.mainWindow->refreshSettings();
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsHaveTheirDesignedFrames_data();
    void windowsHaveTheirDesignedFrames();
    void groupBoxFrameRunsThroughTheCaptionAndAroundTheControls_data();
    void groupBoxFrameRunsThroughTheCaptionAndAroundTheControls();
    void tabEntersARadioGroupOnItsCheckedButton_data();
    void tabEntersARadioGroupOnItsCheckedButton();
    void windowsOpenCentredInTheSamePlaceEachTime_data();
    void windowsOpenCentredInTheSamePlaceEachTime();
    void clientAreaGoesWhereTheFrameIsCentred_data();
    void clientAreaGoesWhereTheFrameIsCentred();
    void menuBarLineRunsUnderTheWholeBar_data();
    void menuBarLineRunsUnderTheWholeBar();
    void boldCaptionsDrawHeavierThanRegularOnes_data();
    void boldCaptionsDrawHeavierThanRegularOnes();
    void radioIndicatorsLookAsTheBaseStyleDrawsThem_data();
    void radioIndicatorsLookAsTheBaseStyleDrawsThem();
    void openMenusDrawInTheMenuBarsFont();
};

void LookTest::groupBoxFrameRunsThroughTheCaptionAndAroundTheControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("deu");
    QTest::newRow("English") << QStringLiteral("eng");
}

void LookTest::groupBoxFrameRunsThroughTheCaptionAndAroundTheControls()
{
    QFETCH(QString, language);

    AppUnderTest app;
    useLanguage(app, language);
    // All three windows: the dialogs, made here, are children of the main window.
    app.settingsDialog();
    app.aboutWindow();
    const QList<QGroupBox *> boxes = app.mainWindow->findChildren<QGroupBox *>();
    QCOMPARE(boxes.size(), 9);
    for (QGroupBox *box : boxes) {
        const QString name = box->window()->objectName() + u'.' + box->objectName();
        const QImage image = paintedWithoutControls(box);
        const DrawnFrame frame = drawnFrame(image, box->palette().color(QPalette::Window).rgb());
        QVERIFY2(frame.lineWidth > 0 && frame.outer.width() > 2 * frame.lineWidth,
                 qPrintable(name + QStringLiteral(": no frame")));

        if (const auto rows = captionRows(image)) {
            // Twice the middles, to stay in whole pixels.
            const int captionMiddle = rows->first + rows->second;
            const int lineMiddle = 2 * frame.outer.top() + frame.lineWidth - 1;
            QVERIFY2(qAbs(captionMiddle - lineMiddle) <= 2,
                     qPrintable(QStringLiteral("%1: caption rows %2-%3, frame line at %4 (%5 px)")
                                    .arg(name)
                                    .arg(rows->first)
                                    .arg(rows->second)
                                    .arg(frame.outer.top())
                                    .arg(frame.lineWidth)));
        } else {
            QVERIFY2(box->title().isEmpty(),
                     qPrintable(name + QStringLiteral(": caption not drawn")));
        }

        for (const QWidget *control : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden())
                continue;
            QVERIFY2(frame.inside().contains(control->geometry()),
                     qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6 crosses the frame %7,%8 "
                                               "%9x%10")
                                    .arg(name, control->objectName())
                                    .arg(control->x())
                                    .arg(control->y())
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(frame.outer.x())
                                    .arg(frame.outer.y())
                                    .arg(frame.outer.width())
                                    .arg(frame.outer.height())));
        }
    }
}

// Table rows stay one case per line.
// clang-format off
void LookTest::tabEntersARadioGroupOnItsCheckedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<QString>("checkedByArrow");

    // The settings file holds the defaults: PAL, AviSynth check on, target beside the video.
    QTest::newRow("main window, frame rate") << "MainWindow" << "videoPathEdit" << 1 << "palButton" << Qt::Key_Right << "ntscButton";
    QTest::newRow("settings, AviSynth check") << "SettingsDialog" << "applyButton" << 1 << "aviSynthYesButton" << Qt::Key_Right << "aviSynthNoButton";
    QTest::newRow("settings, frame rate") << "SettingsDialog" << "applyButton" << 2 << "palButton" << Qt::Key_Right << "ntscButton";
    QTest::newRow("settings, target directory") << "SettingsDialog" << "cancelButton" << 1 << "sameAsVideoButton" << Qt::Key_Left << "driveCButton";
    QTest::newRow("About, donation") << "AboutWindow" << "okButton" << 1 << "twoEuroButton" << Qt::Key_Right << "fiveEuroButton";
}
// clang-format on

void LookTest::tabEntersARadioGroupOnItsCheckedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(int, tabs);
    QFETCH(QString, checked);
    QFETCH(Qt::Key, arrow);
    QFETCH(QString, checkedByArrow);

    AppUnderTest app;
    app.mainWindow->refreshSettings();
    QWidget *shown = window == u"MainWindow"       ? app.mainWindow.get()
                     : window == u"SettingsDialog" ? static_cast<QWidget *>(app.settingsDialog())
                                                   : app.aboutWindow();
    QVERIFY(showActive(shown));
    const auto control = [shown](const QString &name) { return shown->findChild<QWidget *>(name); };
    const auto tabFromStart = [&] {
        control(start)->setFocus(Qt::OtherFocusReason);
        QString landed;
        for (int i = 0; i < tabs; ++i)
            landed = pressOnFocus(Qt::Key_Tab);
        return landed;
    };

    QCOMPARE(tabFromStart(), checked);
    // The arrow keys move within the group and check as they go; the tab stop moves along.
    QCOMPARE(pressOnFocus(arrow), checkedByArrow);
    QVERIFY(qobject_cast<QRadioButton *>(control(checkedByArrow))->isChecked());
    QCOMPARE(tabFromStart(), checkedByArrow);
    // A button the program checks becomes the tab stop too.
    qobject_cast<QRadioButton *>(control(checked))->setChecked(true);
    QCOMPARE(tabFromStart(), checked);
    shown->hide();
}

// No window can be resized or maximised. On Windows the frame is checked as the window's styles
// have it: without a sizing border, Windows (and Wine's window manager hints) offer neither.
void LookTest::windowsHaveTheirDesignedFrames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("systemMenu");
    QTest::addColumn<bool>("toolWindow");
    QTest::newRow("main window: system menu and minimise") << "MainWindow" << true << true << false;
    QTest::newRow("settings dialog: tool window, no buttons")
        << "SettingsDialog" << false << false << true;
    QTest::newRow("About window: no buttons") << "AboutWindow" << false << false << false;
}

void LookTest::windowsHaveTheirDesignedFrames()
{
    QFETCH(QString, window);
    QFETCH(bool, minimise);
    QFETCH(bool, systemMenu);
    QFETCH(bool, toolWindow);

    AppUnderTest app;
    QWidget *shown = app.aboutWindow();
    if (window == QLatin1String("MainWindow"))
        shown = app.mainWindow.get();
    else if (window == QLatin1String("SettingsDialog"))
        shown = app.settingsDialog();
    if (shown->layout())
        shown->layout()->activate();
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    const Qt::WindowFlags flags = shown->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), systemMenu);
    QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, toolWindow);

    const std::optional<NativeFrame> frame = nativeFrameOf(shown);
    if (!frame)
        QSKIP("Only Windows keeps the frame with the window; the flags above are all there is");
    QVERIFY2(!frame->sizingBorder, "a sizing border, which can resize and maximise");
    QVERIFY(!frame->maximiseBox);
    QCOMPARE(frame->minimiseBox, minimise);
    QCOMPARE(frame->systemMenu, systemMenu);
    QCOMPARE(frame->toolWindow, toolWindow);
}

void LookTest::windowsOpenCentredInTheSamePlaceEachTime_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("settings dialog") << QStringLiteral("settingsAction");
    QTest::newRow("About window") << QStringLiteral("aboutAction");
}

void LookTest::windowsOpenCentredInTheSamePlaceEachTime()
{
    QFETCH(QString, command);

    AppUnderTest app;
    app.mainWindow->refreshSettings();
    QVERIFY(showActive(app.mainWindow.get()));
    const QRect mainFrame = app.mainWindow->frameGeometry();
    QVERIFY2(offCentre(mainFrame, app.mainWindow->screen()->availableGeometry()) <= 1,
             "main window off the screen's centre");

    auto *menuCommand = app.mainWindow->findChild<QAction *>(command);
    QVERIFY(menuCommand);
    QList<QRect> frames;
    for (int opening = 0; opening < 2; ++opening) {
        // Noted inside the modal loop, then closed.
        QTimer::singleShot(0, app.mainWindow.get(), [&frames] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            frames << (dialog ? dialog->frameGeometry() : QRect());
            if (dialog)
                dialog->reject();
        });
        menuCommand->trigger();
    }
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(1), frames.at(0));
    QVERIFY(frames.at(0).size() != QSize());
    QVERIFY2(offCentre(frames.at(0), mainFrame) <= 1, "dialog off the main window's centre");
}

// Table rows stay one case per line.
// clang-format off
void LookTest::clientAreaGoesWhereTheFrameIsCentred_data()
{
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QRect>("expected");

    const QMargins titleBar(1, 20, 1, 1);
    // The frame, 316 x 285, centred on the screen; the client area 1 right of and 20 below its corner.
    QTest::newRow("centred") << QRect(0, 0, 1280, 800) << QSize(314, 264) << titleBar << QRect(483, 277, 314, 264);
    QTest::newRow("no frame") << QRect(0, 0, 1280, 800) << QSize(314, 264) << QMargins() << QRect(483, 268, 314, 264);
    QTest::newRow("kept inside at the top left") << QRect(-300, -300, 100, 100) << QSize(314, 264) << titleBar << QRect(1, 20, 314, 264);
    QTest::newRow("kept inside at the bottom right") << QRect(1200, 700, 200, 200) << QSize(314, 264) << titleBar << QRect(965, 535, 314, 264);
}
// clang-format on

void LookTest::clientAreaGoesWhereTheFrameIsCentred()
{
    QFETCH(QRect, reference);
    QFETCH(QSize, client);
    QFETCH(QMargins, margins);
    QFETCH(QRect, expected);

    QCOMPARE(clientAreaCentredOn(reference, client, margins, QRect(0, 0, 1280, 800)), expected);
}

void LookTest::menuBarLineRunsUnderTheWholeBar_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::addRow("%.2fx", ratio) << ratio;
}

// The dark line along the bottom of the menu bar, found right of the last menu title, has the
// same rows under the titles.
void LookTest::menuBarLineRunsUnderTheWholeBar()
{
    QFETCH(qreal, ratio);

    AppUnderTest app;
    useLanguage(app, QStringLiteral("eng"));
    app.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow.get()));
    QMenuBar *bar = app.mainWindow->menuBar();
    QImage image(bar->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    bar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    const QRgb line = bar->palette().color(QPalette::Dark).rgb();
    const int emptyColumn = image.width() - 4;
    QList<int> lineRows;
    for (int y = image.height() - 1; y >= image.height() - 4 * ratio; --y) {
        if (image.pixel(emptyColumn, y) == line)
            lineRows << y;
    }
    QVERIFY2(!lineRows.isEmpty(), "no line right of the menu titles");
    for (int x = 0; x <= emptyColumn; ++x) {
        for (const int y : std::as_const(lineRows)) {
            QVERIFY2(image.pixel(x, y) == line,
                     qPrintable(QStringLiteral("line row %1 broken at column %2 of %3")
                                    .arg(y)
                                    .arg(x)
                                    .arg(image.width())));
        }
    }
}

void LookTest::boldCaptionsDrawHeavierThanRegularOnes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("ratio");
    for (const char *control : {"videoFileBox", "programNameLabel", "donateButton"}) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("%s at %.1fx", control, ratio) << QString::fromLatin1(control) << ratio;
        }
    }
}

// A bold caption's strokes are heavier than the same caption's in the regular weight, whatever
// the bold face's outlines are like (Wine's Tahoma Bold draws hardly any heavier): measured as ink
// in the caption's area.
void LookTest::boldCaptionsDrawHeavierThanRegularOnes()
{
    QFETCH(QString, control);
    QFETCH(qreal, ratio);

    AppUnderTest app;
    useLanguage(app, QStringLiteral("eng"));
    app.aboutWindow()->show(); // the About window picks its fonts when shown
    auto *widget = app.mainWindow->findChild<QWidget *>(control);
    QVERIFY(widget);
    QVERIFY(widget->font().bold());
    const QRect area = captionArea(widget);
    const double boldInk = inkIn(widget, area, ratio);
    QFont regular = widget->font();
    regular.setBold(false);
    widget->setFont(regular);
    const double regularInk = inkIn(widget, area, ratio);
    QVERIFY2(regularInk > 0, "no caption drawn");
    QVERIFY2(boldInk >= 1.2 * regularInk,
             qPrintable(QStringLiteral("bold %1, regular %2 black pixels")
                            .arg(boldInk, 0, 'f', 1)
                            .arg(regularInk, 0, 'f', 1)));
}

// Table rows stay one case per line.
// clang-format off
void LookTest::radioIndicatorsLookAsTheBaseStyleDrawsThem_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("place");   // of the button in its window, in logical pixels
    QTest::addColumn<qreal>("shift"); // of the painter the window is rendered with
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("checked") << 1.0 << 3 << 0.0 << true << true;
    QTest::newRow("unchecked") << 1.0 << 3 << 0.0 << false << true;
    QTest::newRow("checked, disabled") << 1.0 << 3 << 0.0 << true << false;
    QTest::newRow("checked at 2") << 2.0 << 3 << 0.0 << true << true;
    QTest::newRow("checked at 2, shifted by a whole device pixel") << 2.0 << 3 << 0.5 << true << true;
    QTest::newRow("checked at 2, shifted between device pixels") << 2.0 << 3 << 0.25 << true << true;
    QTest::newRow("checked at 1.5, on whole device pixels") << 1.5 << 4 << 0.0 << true << true;
    QTest::newRow("checked at 1.5, between device pixels") << 1.5 << 3 << 0.0 << true << true;
    QTest::newRow("unchecked at 1.25, between device pixels") << 1.25 << 3 << 0.0 << false << true;
    QTest::newRow("unchecked at 1.75") << 1.75 << 4 << 0.0 << false << true;
}
// clang-format on

// The program's style copies a radio indicator from a picture it keeps where the button stands on
// one colour: the pixels are those the base style draws in place (as on a background of a
// pattern, where no picture is taken), the first time and from the picture alike.
void LookTest::radioIndicatorsLookAsTheBaseStyleDrawsThem()
{
    QFETCH(qreal, ratio);
    QFETCH(int, place);
    QFETCH(qreal, shift);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);

    AppUnderTest app;
    const auto rendered = [&](bool flatBackground) {
        QWidget window;
        window.resize(40, 30);
        if (!flatBackground) {
            // The same colour, as a pattern.
            QPalette palette = window.palette();
            QPixmap tile(8, 8);
            tile.fill(palette.color(QPalette::Window));
            palette.setBrush(QPalette::Window, QBrush(tile));
            window.setPalette(palette);
        }
        auto *button = new QRadioButton(&window);
        button->setChecked(checked);
        button->setEnabled(enabled);
        button->setGeometry(place, place, 30, 20);
        QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.translate(shift, shift);
        window.render(&painter);
        painter.end();
        return image;
    };
    const QImage inPlace = rendered(false);
    QCOMPARE(rendered(true), inPlace);
    QCOMPARE(rendered(true), inPlace);
}

// Open menus are windows of their own, which Qt gives the desktop's menu font (under Wine a serif
// face): the menu bar's menus and a box's context menu are drawn in the face and size of the menu
// bar, the design font.
void LookTest::openMenusDrawInTheMenuBarsFont()
{
    AppUnderTest app;
    app.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow.get()));
    MainWindow *window = app.mainWindow.get();
    const std::unique_ptr<QMenu> contextMenu(window->videoPathEdit->createStandardContextMenu());
    const QList<QMenu *> menus = {window->fileMenu, window->languageMenu, window->extrasMenu,
                                  window->helpMenu, contextMenu.get()};
    const QFontInfo bar(app.mainWindow->menuBar()->font());
    QCOMPARE(bar.family(), QStringLiteral("Tahoma"));
    for (QMenu *menu : std::as_const(menus)) {
        menu->popup(app.mainWindow->geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QFontInfo drawn(menu->font());
        const QString name =
            menu->title().isEmpty() ? QStringLiteral("context menu") : menu->title();
        QVERIFY2(drawn.family() == bar.family() && drawn.pixelSize() == bar.pixelSize(),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                .arg(name, drawn.family())
                                .arg(drawn.pixelSize())));
        menu->hide();
    }
}

// Started as the program starts: with its choice of font engine (under Wine, FreeType).
int main(int argc, char *argv[])
{
    chooseFontEngine();
    QApplication application(argc, argv);
    LookTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_look.moc"

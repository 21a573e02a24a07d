// The main window as designed: controls, fonts, tab order, menu, pictures, window frame, and the
// two menu commands that open the other windows.
#include "AppUnderTest.h"
#include "HandoffProbe.h"
#include "ThisSystem.h"
#include "platform/QtPlatform.h"
#include "ui/DeferredIcon.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Checks the main window by building the program anew inside each test that needs it, then reading
// widgets back through Qt's own queries and the probe classes. Qt Test runs the private slots one
// by one, and a slot ending in _data supplies the rows for the slot of the same name without that
// ending. The class has no fields, so nothing passes from one test to the next through it. Where a
// command opens a modal window, the call blocks, so a zero-length timer is queued first; the modal
// event loop runs it, and it inspects and closes the window.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void captionsFitTheirDesignedWidths();
    void tabOrderFollowsTheDesign();
    void frameRateButtonsFormOneGroup();
    void windowIsFixedWithMinimiseOnly();
    void menuTreeAsDesigned();
    void videoFilterListsTwoEntries();
    void picturesShowAsDrawn_data();
    void picturesShowAsDrawn();
    void programIconHasThreeSizes();
    void menuBarOverflowIconIsMadeWhenFirstUsed();
    void startDirAndSettingsPathAreFixedAtCreation();
    void menuCommandsOpenTheirWindowsModally_data();
    void menuCommandsOpenTheirWindowsModally();
    void messageTextsShowEachLineBreakPairOnce();
    void realFileDialogTakesATypedNameOfAMissingFile();
    void realFileDialogListsEveryFileUnderAll();
};

// Table rows stay one case per line.
// clang-format off
void MainWindowTest::controlsSitWhereDesigned_data()
{
    // The values streamed into a row must follow the order and types of these columns, and QFETCH
    // looks them up by these names. The geometry is relative to the parent: openButton at (320,
    // 20) inside videoFileBox at (8, 8) lies at (328, 28) in the client area.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("shown");

    const QString client = QStringLiteral("ClientArea");
    QTest::newRow("handOffButton") << "handOffButton" << client << QRect(312, 68, 65, 25) << "" << 11 << false << true;
    QTest::newRow("videoFileBox") << "videoFileBox" << client << QRect(8, 8, 369, 56) << " Video-Datei " << 11 << true << true;
    QTest::newRow("openButton") << "openButton" << "videoFileBox" << QRect(320, 20, 41, 21) << "" << 11 << true << true;
    QTest::newRow("videoPathEdit") << "videoPathEdit" << "videoFileBox" << QRect(8, 20, 305, 21) << "" << 11 << false << true;
    QTest::newRow("palButton") << "palButton" << client << QRect(129, 73, 41, 17) << "PAL" << 9 << false << true;
    QTest::newRow("ntscButton") << "ntscButton" << client << QRect(171, 73, 49, 17) << "NTSC" << 9 << false << true;
    QTest::newRow("otherRateButton") << "otherRateButton" << client << QRect(218, 73, 45, 17) << "Frei" << 9 << false << true;
    QTest::newRow("otherRateEdit") << "otherRateEdit" << client << QRect(264, 72, 33, 19) << "Edit2" << 9 << false << true;
    QTest::newRow("noRateButton") << "noRateButton" << client << QRect(8, 73, 121, 17) << "Ohne fps Parameter" << 9 << false << true;
}
// clang-format on

void MainWindowTest::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, shown);

    // Built again for each row, so minimising and restoring the window below cannot affect the
    // next control.
    AppUnderTest app;
    app.mainWindow->show();
    auto *control = app.mainWindow->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->isVisible(), shown);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // QFontInfo names the font actually matched on this machine, while QFont::family() would
    // merely repeat the name asked for. A substituted font would alter the caption widths as well.
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Tahoma"));
    QString shownText;
    // A group box keeps its caption as a title and is not an abstract button, so the three kinds
    // need separate casts. A control of another kind leaves shownText empty.
    if (auto *box = qobject_cast<QGroupBox *>(control))
        shownText = box->title();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        shownText = button->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        shownText = edit->text();
    QCOMPARE(shownText, text);
    // The hidden carriers stay hidden whatever happens to the window.
    app.mainWindow->showMinimized();
    app.mainWindow->showNormal();
    QCOMPARE(control->isVisible(), shown);
}

// Measures the captions in both languages against the room the style leaves for them, since the
// widths are fixed and a longer translation would be cut off.
void MainWindowTest::captionsFitTheirDesignedWidths()
{
    AppUnderTest app;
    app.mainWindow->show();
    for (const auto &language : {QStringLiteral("deu"), QStringLiteral("eng")}) {
        // Starts from the default lines and replaces the language value alone, so both rounds
        // differ in nothing else. The file must be written before refreshSettings(), which puts
        // the new language into effect.
        QStringList lines = SettingsFile::defaultLines();
        lines[valueLine(Setting::Language)] = language;
        app.writeSettings(settingsBytes(lines));
        app.mainWindow->refreshSettings();
        // Both windows: the settings dialog is a child of the main window.
        for (QAbstractButton *button : app.mainWindow->findChildren<QAbstractButton *>()) {
            // Push buttons are passed over: the measurement below is for captions that share their
            // width with a radio or check indicator.
            if (!qobject_cast<QRadioButton *>(button) && !qobject_cast<QCheckBox *>(button))
                continue;
            // The caption is drawn whole in the room the style leaves after the indicator.
            QStyleOptionButton option;
            // The style works from the option, not from the widget's own text, so the option takes
            // rectangle, font metrics and state from the button, and the caption is added by hand.
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<QRadioButton *>(button)
                                                    ? QStyle::SE_RadioButtonContents
                                                    : QStyle::SE_CheckBoxContents;
            // The contents rectangle is the button's width less the indicator and its gap. The PAL
            // button, for instance, is 41 pixels wide in all, so its caption has to fit in
            // noticeably less than that.
            const int room = button->style()->subElementRect(contents, &option, button).width();
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            // On failure the message gives the button's name, its caption, the width needed and
            // the width available, which also tells which language was active.
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                                    .arg(button->objectName(), button->text())
                                                    .arg(needed)
                                                    .arg(room)));
        }
    }
}

// Walks Qt's focus chain from the path field and notes six stops, without sending Tab keys.
void MainWindowTest::tabOrderFollowsTheDesign()
{
    AppUnderTest app;
    app.mainWindow->refreshSettings();
    app.mainWindow->palButton->setChecked(false);
    QStringList order;
    QWidget *widget = app.mainWindow->videoPathEdit;
    for (int i = 0; i < 6; ++i) {
        order << widget->objectName();
        widget = widget->nextInFocusChain();
        // The chain is a ring that also holds hidden widgets, widgets without focus and windows,
        // so those are stepped over. The window is not shown in this test, hence isVisibleTo(): it
        // tells whether a widget would appear along with the main window, whereas isVisible()
        // would be false for all of them and the loop would never end.
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(app.mainWindow.get())
               || widget->isWindow())
            widget = widget->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{"videoPathEdit", "palButton", "ntscButton", "otherRateButton",
                                 "otherRateEdit", "noRateButton"}));
    // Both picture buttons stay out of the tab order, and their purpose is given by tooltips,
    // which are German under the default settings.
    QCOMPARE(app.mainWindow->openButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(app.mainWindow->handOffButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(app.mainWindow->openButton->toolTip(), QStringLiteral("Videodatei öffnen"));
    QCOMPARE(app.mainWindow->handOffButton->toolTip(),
             QStringLiteral("Datei an VirtualDub übergeben"));
}

// Clicks two buttons in turn. If they belonged to separate groups both would stay checked and the
// count would be at least 2; in one group the last click wins and the count is 1.
void MainWindowTest::frameRateButtonsFormOneGroup()
{
    AppUnderTest app;
    app.mainWindow->show();
    QTest::mouseClick(app.mainWindow->ntscButton, Qt::LeftButton);
    QTest::mouseClick(app.mainWindow->noRateButton, Qt::LeftButton);
    const QList<QRadioButton *> buttons{app.mainWindow->noRateButton, app.mainWindow->palButton,
                                        app.mainWindow->ntscButton,
                                        app.mainWindow->otherRateButton};
    QCOMPARE(std::count_if(buttons.cbegin(), buttons.cend(),
                           [](const QRadioButton *b) { return b->isChecked(); }),
             1);
    QVERIFY(app.mainWindow->noRateButton->isChecked());
}

void MainWindowTest::windowIsFixedWithMinimiseOnly()
{
    AppUnderTest app;
    app.mainWindow->show();
    // Frame size, position and focus are settled with the window system, so they are read after
    // the window has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow.get()));
    // The size matches the control table: videoFileBox begins at x = 8 and ends at 8 + 369 = 377,
    // which leaves 8 pixels on the right of 385 as well.
    QCOMPARE(app.mainWindow->centralWidget()->size(), QSize(385, 97));
    // The client area starts directly below the menu bar, so the designed coordinates hold
    // whatever height the style gives the menu.
    QCOMPARE(app.mainWindow->centralWidget()->y(), app.mainWindow->menuBar()->height());
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(app.mainWindow->minimumSize(), app.mainWindow->maximumSize());
    const Qt::WindowFlags flags = app.mainWindow->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(app.mainWindow->windowTitle(), QStringLiteral("Scriptlotse"));
    QCOMPARE(app.mainWindow->font().pixelSize(), 11);
    // Centred on the desktop when first shown.
    const QRect screenArea = app.mainWindow->screen()->availableGeometry();
    // One pixel of tolerance, because the centre of a rectangle is rounded to a whole pixel when a
    // side has an even length.
    QVERIFY(qAbs(app.mainWindow->frameGeometry().center().x() - screenArea.center().x()) <= 1);
    QVERIFY(qAbs(app.mainWindow->frameGeometry().center().y() - screenArea.center().y()) <= 1);
    // The focus arrives with the activation, which a window system may hand out a little after
    // the window is exposed (Wine does under load).
    QTRY_VERIFY(QApplication::focusWidget() == app.mainWindow->videoPathEdit);
}

// Flattens the menu into one list, with two leading spaces marking an item below its top entry.
// The comparison is exact, so a new item, a separator or a changed order fails it. Each top entry
// must own a submenu, because menu() is used without a check.
void MainWindowTest::menuTreeAsDesigned()
{
    AppUnderTest app;
    QStringList tree;
    for (QAction *top : app.mainWindow->menuBar()->actions()) {
        tree << top->text();
        for (QAction *item : top->menu()->actions()) {
            tree << QStringLiteral("  ") + item->text();
            QVERIFY(item->shortcut().isEmpty());
        }
    }
    QCOMPARE(tree, (QStringList{"Datei", "  Beenden", "Language", "  Deutsch", "  English",
                                "Extras", "  Einstellungen", "Hilfe", "  Über..."}));
}

void MainWindowTest::videoFilterListsTwoEntries()
{
    AppUnderTest app;
    // Captions and pattern lists alternate between the bars, so four parts make two filters. The
    // conversion puts the patterns in parentheses and turns "; " into a space, as Qt's file dialog
    // expects.
    QCOMPARE(app.mainWindow->VideoFilter,
             QStringLiteral("Common video formats|*.asf; *.avi; *.mpg; *.mpeg; *.mpv; *.mp4; "
                            "*.dvx; *.wmv|All|*.*"));
    QCOMPARE(qtNameFilters(app.mainWindow->VideoFilter),
             (QStringList{"Common video formats (*.asf *.avi *.mpg *.mpeg *.mpv *.mp4 *.dvx *.wmv)",
                          "All (*.*)"}));
}

// clang-format off
void MainWindowTest::picturesShowAsDrawn_data()
{
    // The first column is the name preparedPicture() takes, the second the file below :/drawn/
    // that serves as the reference.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("drawnAs");
    QTest::addColumn<QSize>("size");
    // The colour a button picture has in its bottom-left corner is left out; an icon shows as
    // it is (invalid: nothing left out).
    QTest::addColumn<QColor>("leftOut");

    QTest::newRow("hand-off") << "handoff" << "handoff.bmp" << QSize(56, 18) << QColor(0, 255, 0);
    QTest::newRow("open") << "open" << "open.bmp" << QSize(23, 20) << QColor(255, 255, 255);
    QTest::newRow("donation") << "donate" << "donate.bmp" << QSize(127, 48) << QColor(255, 0, 128);
    QTest::newRow("icon 16") << "scriptlotse-16" << "scriptlotse-16.png" << QSize(16, 16) << QColor();
    QTest::newRow("icon 48") << "scriptlotse-48" << "scriptlotse-48.png" << QSize(48, 48) << QColor();
    QTest::newRow("About icon") << "about-16" << "about-16.png" << QSize(16, 16) << QColor();
}
// clang-format on

// The pictures the program compiles in must be the ones drawn: the same pixels, masked the same.
void MainWindowTest::picturesShowAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QString, drawnAs);
    QFETCH(QSize, size);
    QFETCH(QColor, leftOut);

    // Brought to the same format as the prepared picture, since images in different formats do not
    // compare as equal and the raw pixel values could not be matched.
    const QImage drawn = QImage(QStringLiteral(":/drawn/") + drawnAs)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), size);
    const QImage shown = preparedPicture(name).toImage();
    QCOMPARE(shown.size(), size);
    QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
    if (!leftOut.isValid()) {
        QCOMPARE(shown, drawn);
        return;
    }

    // Confirms that the colour in the table really is the one in the bottom-left corner of the
    // drawing; for the 18-pixel-high hand-off picture that is pixel (0, 17).
    QCOMPARE(QColor(drawn.pixel(0, size.height() - 1)), leftOut);
    int transparent = 0;
    int opaque = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool isLeftOut = QColor(drawn.pixel(x, y)) == leftOut;
            // A left-out pixel must be 0, with its colour cleared as well as its alpha, as
            // premultiplied pixels require. This applies wherever the colour occurs, not just
            // around the corner.
            QCOMPARE(shown.pixel(x, y), isLeftOut ? 0u : drawn.pixel(x, y));
            (isLeftOut ? transparent : opaque)++;
        }
    }
    // Keeps the loop from passing on an empty picture: the hand-off picture has 56 × 18 = 1008
    // pixels, and if all of them had the left-out colour, opaque would be 0.
    QVERIFY(transparent > 0);
    QVERIFY(opaque > 20);
}

void MainWindowTest::programIconHasThreeSizes()
{
    AppUnderTest app;
    const QList<QSize> sizes = app.mainWindow->windowIcon().availableSizes();
    // The sizes are compared in order, smallest first.
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    const QImage small = app.mainWindow->windowIcon().pixmap(16, 16).toImage();
    // The bottom-left pixel of the small icon has to be see-through, which shows that the
    // transparency survives being loaded into the window icon.
    QCOMPARE(qAlpha(small.pixel(0, 15)), 0);
}

void MainWindowTest::menuBarOverflowIconIsMadeWhenFirstUsed()
{
    int made = 0;
    // The maker counts its own calls through a reference, so the checks below can tell when it
    // ran: not while the icon is created, and once in total although both pixels and sizes are
    // asked for.
    const QIcon icon = deferredIcon([&made] {
        ++made;
        QPixmap red(8, 8);
        red.fill(Qt::red);
        return QIcon(red);
    });
    QCOMPARE(made, 0);
    QCOMPARE(icon.pixmap(8, 8).toImage().pixel(4, 4), qRgb(255, 0, 0));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(8, 8)});
    QCOMPARE(made, 1);

    // The overflow button shows the picture of the style beneath the design style.
    AppUnderTest app;
    // This is the object name Qt itself gives the button that appears when a menu bar is too
    // narrow for its entries.
    const auto *overflow = app.mainWindow->menuBar()->findChild<QToolButton *>(
        QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    // The application style has to be a proxy, because the expected picture is taken from the
    // style it wraps.
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    const QIcon base =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // Without this check two empty pictures would compare as equal and the loop would prove
    // nothing.
    QVERIFY(!base.isNull());
    // The disabled picture is compared too, which shows that the deferred icon passes the
    // requested mode on instead of returning one picture for both.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        QCOMPARE(overflow->icon().pixmap(16, 16, mode).toImage(),
                 base.pixmap(16, 16, mode).toImage());
}

void MainWindowTest::startDirAndSettingsPathAreFixedAtCreation()
{
    AppUnderTest app;
    const QString start = QDir::toNativeSeparators(app.dir.path());
    QCOMPARE(MainWindowProbe::startDirectory(*app.mainWindow), start);
    const Handoff &handoff = MainWindowProbe::handoff(*app.mainWindow);
    // Script path, language and settings lines are still empty here, since they are filled in
    // after construction, not by it.
    QVERIFY(HandoffProbe::scriptPath(handoff).isEmpty()
            && MainWindowProbe::languageCode(*app.mainWindow).isEmpty());
    QVERIFY(MainWindowProbe::settingsLines(*app.mainWindow).isEmpty());
    // Creating the window touches no file.
    QVERIFY(QDir(app.dir.path()).isEmpty());

    // A later change of the current directory does not move the settings file.
    QTemporaryDir elsewhere;
    // The current directory belongs to the whole process, so moving it before the first
    // refreshSettings() shows which directory the window uses. The defaults must be written to the
    // one it started in, and the other must stay empty.
    QDir::setCurrent(elsewhere.path());
    app.mainWindow->refreshSettings();
    QCOMPARE(app.settingsBytes(), defaultSettingsBytes());
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

// Table rows stay one case per line.
// clang-format off
void MainWindowTest::menuCommandsOpenTheirWindowsModally_data()
{
    // Both columns hold object names, not captions, so the rows do not depend on the language in
    // use.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("Extras > Einstellungen") << "settingsAction" << "SettingsDialog";
    QTest::newRow("Hilfe > Über...") << "aboutAction" << "AboutWindow";
}
// clang-format on

void MainWindowTest::menuCommandsOpenTheirWindowsModally()
{
    QFETCH(QString, action);
    QFETCH(QString, window);

    AppUnderTest app;
    app.mainWindow->show();
    QString seenModal;
    // Must be queued before trigger(), which does not return until the modal window closes. If no
    // modal window is active, seenModal stays empty and the comparison below fails.
    QTimer::singleShot(0, app.mainWindow.get(), [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            seenModal = modal->objectName();
            modal->close();
        }
    });
    app.mainWindow->findChild<QAction *>(action)->trigger();
    QCOMPARE(seenModal, window);
    // Both windows still exist after closing and are merely hidden, so they can be asked for here.
    QVERIFY(!app.settingsDialog()->isVisible() && !app.aboutWindow()->isVisible());
}

void MainWindowTest::messageTextsShowEachLineBreakPairOnce()
{
    // Each "\n\r" pair becomes a single "\n": the two pairs between a and b give one blank line,
    // and the one between b and c a plain break. Spaces at either end are kept, as the next check
    // shows.
    QCOMPARE(displayedMessageText(QStringLiteral("a\n\r\n\rb\n\rc")), QStringLiteral("a\n\nb\nc"));
    QCOMPARE(displayedMessageText(QStringLiteral("   x  ")), QStringLiteral("   x  "));
}

void MainWindowTest::realFileDialogTakesATypedNameOfAMissingFile()
{
    // As the desktop's open dialog does by default: the hand-off then reports the missing video.
    if (onWindows())
        QSKIP("Windows shows its own file dialog, which a test cannot type into");
    AppUnderTest app;
    app.mainWindow->show();
    // Queued before openFile(), which blocks in the dialog's own event loop. A failing QVERIFY in
    // here leaves just this function, not the test.
    QTimer::singleShot(0, app.mainWindow.get(), [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Rejects the dialog if it is still open on the way out, be it after a failed check or a
        // refused name. Otherwise openFile() would wait forever.
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                QMetaObject::invokeMethod(dialog, "reject");
        });
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("not there.avi"));
        // Should the dialog refuse the name with a message box, close that box too.
        QTimer::singleShot(0, dialog, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->done(0);
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtPlatform real;
    const std::optional<QString> chosen =
        real.openFile(app.mainWindow.get(), app.mainWindow->VideoFilter);
    // A cancelled dialog gives no value, and the placeholder makes that readable in the failure
    // message. A name typed without a folder is completed with the program's directory and
    // returned with native separators.
    QCOMPARE(chosen.value_or(QStringLiteral("(cancelled)")),
             QDir::toNativeSeparators(app.path(QStringLiteral("not there.avi"))));
}

void MainWindowTest::realFileDialogListsEveryFileUnderAll()
{
    // "All" lists names without a full stop too, as the desktop's own dialogs do; the filter the
    // program hands over stays as it is.
    if (onWindows())
        QSKIP("Windows' own dialog lists every file under *.*; this is Qt's dialog");
    AppUnderTest app;
    QVERIFY(QDir().mkpath(app.path(QStringLiteral("clips"))));
    // One name matches the video filter, one has no full stop and one has an extension outside the
    // video list, so seeing all three proves that "All" is in force. Opening for writing is enough
    // to create an empty file.
    for (const char *name : {"clips/holiday.avi", "clips/README", "clips/holiday.avs"})
        QVERIFY(QFile(app.path(QLatin1String(name))).open(QIODevice::WriteOnly));
    QStringList filters;
    QStringList listed;
    // The results go into variables outside the function and are compared after the dialog has
    // closed.
    QTimer::singleShot(0, app.mainWindow.get(), [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Set up before anything else can fail, so that openFile() returns in every case. The file
        // chosen does not matter here.
        const auto close = qScopeGuard([dialog] { QMetaObject::invokeMethod(dialog, "reject"); });
        filters = dialog->nameFilters();
        dialog->setDirectory(app.path(QStringLiteral("clips")));
        // Index 1 is "All", the second filter. value() gives an empty string if the entry is
        // absent, so the comparison at the end fails instead of the access.
        dialog->selectNameFilter(filters.value(1));
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(view);
        // Reads the rows below the view's root index, which is the folder on display, and sorts
        // them so that the dialog's own order plays no part.
        const auto names = [view] {
            QStringList shown;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
            shown.sort();
            return shown;
        };
        // Qt's file system model fills its listing in the background, so the rows are polled until
        // all three have arrived.
        QTRY_COMPARE(names().size(), 3);
        listed = names();
    });
    QtPlatform().openFile(app.mainWindow.get(), app.mainWindow->VideoFilter);

    // The filter text still says *.*, so the change to * takes place inside openFile().
    QCOMPARE(filters.value(1), QStringLiteral("All (*)"));
    // The sort goes by character code, which puts the capital R (82) of README before the small h
    // (104).
    QCOMPARE(listed, (QStringList{"README", "holiday.avi", "holiday.avs"}));
}

// Supplies main() with an application object and runs the slots. The moc output has to be included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

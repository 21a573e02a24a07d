// The two inputs of the hand-off on the main window: the video's path, chosen or typed, which
// names the script, and the frame-rate choice with its key filter.
#include "HandoffFixture.h"
#include "HandoffProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

// Each test builds a HandoffApp, drives the main window's controls with synthetic events, then
// compares the widgets, the files on disk and what the fixture's recorder noted. The earlier tests
// follow a video's path from the dialog, the keyboard or a drop to the script's name and the
// recorded start; the later ones cover the rate buttons and what the rate box lets in. A slot
// ending in _data fills the table for the slot of the same name, which Qt Test runs once per row.
// Column names and types must therefore agree with the QFETCH lines, as a mismatch shows only when
// the test runs.
class VideoChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void confirmedChoiceFillsTheBox();
    void cancelEmptiesTheBox();
    void theBoxsPathNamesTheScript_data();
    void theBoxsPathNamesTheScript();
    void autoStartHandsOff_data();
    void autoStartHandsOff();
    void openDeletesTheLastScriptWhenAsked_data();
    void openDeletesTheLastScriptWhenAsked();
    void droppedFileCountsAsChosenInTheDialog_data();
    void droppedFileCountsAsChosenInTheDialog();
    void frameRateButtonsSetTheRateBox_data();
    void frameRateButtonsSetTheRateBox();
    void keyFilterLetsOnlyDigitsFullStopAndBackspaceIn_data();
    void keyFilterLetsOnlyDigitsFullStopAndBackspaceIn();
    void pasteShortcutIsSwallowed();
    void textFromAnInputMethodOrADropIsFiltered_data();
    void textFromAnInputMethodOrADropIsFiltered();
    void tabLeavesTheRateBox();
};

void VideoChoiceTest::confirmedChoiceFillsTheBox()
{
    HandoffApp run;
    // The space in the folder's name and in the file's name must reach the box unchanged; only the
    // script's name has its spaces replaced.
    const QString chosen = run.path(QStringLiteral("my clips/My Film.mpeg"));
    run.open(chosen);

    // The list must hold exactly this one entry, so a second recorded filter fails here as well as
    // a changed one.
    QCOMPARE(run.recorder().openFileFilters,
             QStringList{"Common video formats|*.asf; *.avi; *.mpg; *.mpeg; *.mpv; *.mp4; *.dvx; "
                         "*.wmv|All|*.*"});
    QCOMPARE(run.window().videoPathEdit->text(), chosen);
}

void VideoChoiceTest::cancelEmptiesTheBox()
{
    HandoffApp run;
    // Fills the box first; without this choice an empty box after the cancelled dialog would prove
    // nothing.
    run.open(run.video);
    run.open(std::nullopt);

    QCOMPARE(run.window().videoPathEdit->text(), QString());
}

// Table rows stay one case per line.
// clang-format off
void VideoChoiceTest::theBoxsPathNamesTheScript_data()
{
    QTest::addColumn<QString>("chosen"); // in the dialog first; empty for no choice
    QTest::addColumn<QString>("typed");  // then typed into the emptied box (in the start directory, or as it stands where it begins with "./"); empty to keep the choice
    QTest::addColumn<QString>("script");

    QTest::newRow("chosen") << "clips/holiday.avi" << "" << "clips/holiday.avs";
    QTest::newRow("typed into the box at the start") << "" << "clips/holiday.avi" << "clips/holiday.avs";
    QTest::newRow("typed over another folder's video") << "other/My Film.mpeg" << "clips/holiday.avi" << "clips/holiday.avs";
    // The dialog's choice alone would give holiday.avs. The script must follow what the box says
    // at the click, so summer.avi gives summer.avs.
    QTest::newRow("chosen, then edited to another name") << "clips/holiday.avi" << "clips/summer.avi" << "clips/summer.avs";
    // Spaces in the file's name become underscores in the script's name: "my summer.avi" gives
    // "my_summer.avs".
    QTest::newRow("typed with spaces") << "" << "clips/my summer.avi" << "clips/my_summer.avs";
    QTest::newRow("typed relative to the start directory") << "" << "./clips/holiday.avi" << "clips/holiday.avs";
}
// clang-format on

void VideoChoiceTest::theBoxsPathNamesTheScript()
{
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, script);

    HandoffApp run;
    // The folder "other" needs its film in every row, because the check of that folder below
    // expects exactly this file even where the row never chooses it.
    for (const QString name : {"other/My Film.mpeg", "clips/summer.avi", "clips/my summer.avi"})
        createFile(run.path(name));
    if (!chosen.isEmpty())
        run.open(run.path(chosen));
    if (!typed.isEmpty()) {
        // Key clicks insert at the cursor, so a path left from the dialog would run together with
        // the typed one.
        run.window().videoPathEdit->clear();
        // "./clips/holiday.avi" is typed as "clips/holiday.avi" and so stays relative; the other
        // rows are typed with the start directory in front.
        QTest::keyClicks(run.window().videoPathEdit,
                         typed.startsWith(QLatin1String("./")) ? typed.mid(2) : run.path(typed));
    }
    run.window().handOffButton->click();

    // Written under the name of the video in the box, and nowhere else.
    const QString expected = QDir::toNativeSeparators(run.path(script));
    QVERIFY(QFile::exists(expected));
    QCOMPARE(run.recorder().starts.size(), 1);
    QCOMPARE(run.recorder().starts.constFirst().argument, expected);
    QCOMPARE(QDir(run.path(QStringLiteral("other"))).entryList(QDir::Files),
             QStringList{"My Film.mpeg"});
    // Exactly one script may lie here. In the row that edits holiday.avi to summer.avi, a leftover
    // holiday.avs would fail this comparison.
    QCOMPARE(QDir(run.path(QStringLiteral("clips"))).entryList({QStringLiteral("*.avs")}),
             QStringList{QFileInfo(expected).fileName()});
    // Nor may a file be left in the current directory whose name is the bare extension.
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral(".avs"))));
}

void VideoChoiceTest::autoStartHandsOff_data()
{
    QTest::addColumn<QString>("autoStart");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QStringList>("notes");

    const QStringList none;
    const QStringList noVideo{QStringLiteral("Could not found video file!")};
    QTest::newRow("true, chosen: started") << "true" << true << 1 << none;
    // The hand-off is still attempted after a cancelled dialog: it ends in the message about the
    // missing video, with no start.
    QTest::newRow("true, cancelled: no video") << "true" << false << 0 << noVideo;
    QTest::newRow("false, chosen: waits for the click") << "false" << true << 0 << none;
    // The setting is compared as text with its case, so "True" behaves like "false" here.
    QTest::newRow("True is no flag") << "True" << true << 0 << none;
}

void VideoChoiceTest::autoStartHandsOff()
{
    QFETCH(QString, autoStart);
    QFETCH(bool, confirm);
    QFETCH(int, starts);
    QFETCH(QStringList, notes);

    HandoffSettings settings;
    settings.autoStart = autoStart;
    HandoffApp run(settings);
    // Nothing in this test clicks the hand-off button, so a recorded start can come only from
    // opening the video.
    run.open(confirm ? std::optional<QString>(run.video) : std::nullopt);

    QCOMPARE(run.recorder().starts.size(), starts);
    QStringList shown;
    for (const RecordingPlatform::Message &message : run.recorder().messages)
        shown << message.text;
    // Compares the whole list, so an unexpected extra message fails the rows that expect none.
    QCOMPARE(shown, notes);
    QCOMPARE(QFile::exists(run.path(QStringLiteral("clips/holiday.avs"))), starts == 1);
}

// Table rows stay one case per line.
// clang-format off
void VideoChoiceTest::openDeletesTheLastScriptWhenAsked_data()
{
    QTest::addColumn<QString>("scriptDelete");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("true") << "true" << "true" << true;
    // The forward setting has no say in the deletion: with scriptDelete "true" the script goes
    // whether forward is "true" or "false".
    QTest::newRow("true, even when the note promised to keep it") << "true" << "false" << true;
    QTest::newRow("false") << "false" << "true" << false;
    QTest::newRow("TRUE is no flag") << "TRUE" << "true" << false;
}
// clang-format on

void VideoChoiceTest::openDeletesTheLastScriptWhenAsked()
{
    QFETCH(QString, scriptDelete);
    QFETCH(QString, forward);
    QFETCH(bool, deleted);

    HandoffSettings settings;
    settings.scriptDelete = scriptDelete;
    settings.forward = forward;
    HandoffApp run(settings);
    run.handOff(run.video);
    const QString script = run.path(QStringLiteral("clips/holiday.avs"));
    // The script has to exist before the dialog opens, or the rows that expect a deletion would
    // pass without one.
    QVERIFY(QFile::exists(script));

    // Cancelled: the script is gone already when the dialog opens, and stays gone.
    run.open(std::nullopt);
    QCOMPARE(!QFile::exists(script), deleted);
}

// Table rows stay one case per line.
// clang-format off
void VideoChoiceTest::droppedFileCountsAsChosenInTheDialog_data()
{
    QTest::addColumn<QString>("target"); // the window or one of its edit boxes
    QTest::addColumn<QStringList>("items"); // below the start directory, or an address
    QTest::addColumn<bool>("taken");

    const QStringList oneFile{"clips/other film.avi"};
    QTest::newRow("one file on the window") << "MainWindow" << oneFile << true;
    QTest::newRow("one file on the path box") << "videoPathEdit" << oneFile << true;
    QTest::newRow("one file on the disabled rate box") << "otherRateEdit" << oneFile << true;
    // Two files are refused as a whole; the first is not picked out of them.
    QTest::newRow("two files") << "MainWindow" << QStringList{"clips/other film.avi", "clips/holiday.avi"} << false;
    QTest::newRow("a folder") << "MainWindow" << QStringList{"clips"} << false;
    QTest::newRow("a folder on the path box") << "videoPathEdit" << QStringList{"clips"} << false;
    QTest::newRow("a web address") << "MainWindow" << QStringList{"https://example.org/clips/other.avi"} << false;
}
// clang-format on

void VideoChoiceTest::droppedFileCountsAsChosenInTheDialog()
{
    QFETCH(QString, target);
    QFETCH(QStringList, items);
    QFETCH(bool, taken);

    HandoffSettings settings;
    // With both settings "true", a drop that is taken leaves traces to check: the old script is
    // gone and a second start is recorded.
    settings.autoStart = QStringLiteral("true");
    settings.scriptDelete = QStringLiteral("true");
    HandoffApp run(settings);
    const QString dropped = run.path(QStringLiteral("clips/other film.avi"));
    createFile(dropped);
    // AutoStart hands this video off at once, which writes holiday.avs and records the first
    // start. The checks after the drop count from there.
    run.open(run.video);
    const QString lastScript = run.path(QStringLiteral("clips/holiday.avs"));
    QVERIFY(QFile::exists(lastScript));
    QCOMPARE(run.recorder().starts.size(), 1);

    QList<QUrl> urls;
    // The colon is looked for in the row's own text, before the start directory is put in front,
    // so a drive letter in that directory cannot turn a file into an address.
    for (const QString &item : items)
        urls << (item.contains(u':') ? QUrl(item) : QUrl::fromLocalFile(run.path(item)));
    // As a file manager drags: the addresses, and the same as text.
    QMimeData data;
    data.setUrls(urls);
    data.setText(urls.constFirst().toString());
    // findChild searches only below the window and would not find the window itself, hence the
    // separate case.
    QWidget *widget =
        target == u"MainWindow" ? &run.window() : run.window().findChild<QWidget *>(target);
    const QPointF at = QRectF(widget->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event is handled, so its accepted flag can be read straight
    // away.
    QApplication::sendEvent(widget, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QCOMPARE(drop.isAccepted(), taken);

    // Taken, it is the open command with the file chosen: the last script goes, the file names
    // the next one, and with AutoStart "true" the hand-off follows.
    QCOMPARE(QFile::exists(lastScript), !taken);
    QCOMPARE(run.window().videoPathEdit->text(), taken ? dropped : run.video);
    // The path held for the next script must change with the box: "other film.avi" gives
    // other_film.avs, and a refused drop leaves holiday.avs.
    QCOMPARE(HandoffProbe::scriptPath(MainWindowProbe::handoff(run.window())),
             run.path(taken ? QStringLiteral("clips/other_film.avs")
                            : QStringLiteral("clips/holiday.avs")));
    QCOMPARE(run.recorder().starts.size(), taken ? 2 : 1);
    QCOMPARE(QFile::exists(run.path(QStringLiteral("clips/other_film.avs"))), taken);
}

// Table rows stay one case per line.
// clang-format off
void VideoChoiceTest::frameRateButtonsSetTheRateBox_data()
{
    QTest::addColumn<QStringList>("steps"); // a button to click, or "type:<text>" into the other-rate box
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no rate") << QStringList{"noRateButton"} << "0" << false;
    QTest::newRow("PAL") << QStringList{"noRateButton", "palButton"} << "25" << false;
    QTest::newRow("NTSC") << QStringList{"ntscButton"} << "23.976" << false;
    // Choosing the other rate only enables the box; the 23.976 that NTSC put there stays as the
    // starting text.
    QTest::newRow("other rate keeps the last token") << QStringList{"ntscButton", "otherRateButton"} << "23.976" << true;
    QTest::newRow("PAL replaces a typed rate") << QStringList{"otherRateButton", "type:30", "palButton"} << "25" << false;
    QTest::newRow("other rate after PAL shows 25, enabled") << QStringList{"otherRateButton", "type:30", "palButton", "otherRateButton"} << "25" << true;
    // The first button leaves "0" in the box, the backspace removes it, and the keys then make
    // "2.5".
    QTest::newRow("typed rate after other rate") << QStringList{"noRateButton", "otherRateButton", "type:\b2.5"} << "2.5" << true;
}
// clang-format on

void VideoChoiceTest::frameRateButtonsSetTheRateBox()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    HandoffApp run;
    MainWindow &form = run.window();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QString &step : steps) {
        if (step.startsWith(QStringLiteral("type:"))) {
            // Skips the five characters of "type:".
            QTest::keyClicks(form.otherRateEdit, step.mid(5));
            continue;
        }
        auto *button = form.findChild<QRadioButton *>(step);
        // Stops the test on a name that no radio button has, before the pointer is used.
        QVERIFY(button);
        // Clicks near the left edge, at the button's round mark. A radio button reacts only within
        // its click area, which may end before the middle of a wide widget.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        QVERIFY(button->isChecked());
    }
    QCOMPARE(form.otherRateEdit->text(), text);
    QCOMPARE(form.otherRateEdit->isEnabled(), enabled);
}

// Table rows stay one case per line.
// clang-format off
void VideoChoiceTest::keyFilterLetsOnlyDigitsFullStopAndBackspaceIn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    QTest::newRow("other rate") << "29.97" << "29.97";
    // Traced: of "2a9,-. 9x7" the characters 2, 9, the full stop, 9 and 7 pass, which makes
    // "29.97".
    QTest::newRow("letters, comma, minus, space swallowed") << "2a9,-. 9x7" << "29.97";
    QTest::newRow("backspace passes") << "123\b" << "12";
    // The filter judges single characters, not whether the text is a number, so "1..2." stays as
    // typed.
    QTest::newRow("several stops pass") << "1..2." << "1..2.";
    // The literal is split before the 2 because a hex escape takes in every hex digit that
    // follows: "\x012" would be one character.
    QTest::newRow("control characters swallowed") << "1\t\r\x1b\x01"
                                                     "2" << "12";
    QTest::newRow("everything typed away") << "5\b" << "";
}
// clang-format on

void VideoChoiceTest::keyFilterLetsOnlyDigitsFullStopAndBackspaceIn()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);

    HandoffApp run;
    MainWindow &form = run.window();
    // Enables the rate box, which would take no keys while disabled.
    form.otherRateButton->click();
    form.otherRateEdit->clear();
    for (const QChar c : typed) {
        // Control characters arrive as their keys, the way a keyboard sends them.
        switch (c.unicode()) {
        case 8:
            QTest::keyClick(form.otherRateEdit, Qt::Key_Backspace);
            break;
        case 9:
            QTest::keyClick(form.otherRateEdit, Qt::Key_Tab);
            break;
        case 13:
            QTest::keyClick(form.otherRateEdit, Qt::Key_Return);
            break;
        case 27:
            QTest::keyClick(form.otherRateEdit, Qt::Key_Escape);
            break;
        // Character 1 is what Ctrl+A sends. If the shortcut selected the text, the 2 typed next
        // would replace the 1 and leave "2" instead of "12".
        case 1:
            QTest::keyClick(form.otherRateEdit, Qt::Key_A, Qt::ControlModifier);
            break;
        default:
            QTest::keyClicks(form.otherRateEdit, QString(c));
        }
    }
    QCOMPARE(form.otherRateEdit->text(), text);
}

void VideoChoiceTest::pasteShortcutIsSwallowed()
{
    HandoffApp run;
    MainWindow &form = run.window();
    form.otherRateButton->click();
    form.otherRateEdit->setText(QStringLiteral("2"));
    form.otherRateEdit->end(false);
    // A letter and a digit, so that both kinds of paste would show: unfiltered it would give
    // "2x5", filtered "25".
    QGuiApplication::clipboard()->setText(QStringLiteral("x5"));
    QTest::keyClick(form.otherRateEdit, Qt::Key_V, Qt::ControlModifier);
    // Shift+Insert is the other common paste shortcut and has to be swallowed too.
    QTest::keyClick(form.otherRateEdit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(form.otherRateEdit->text(), QStringLiteral("2"));
}

// Table rows stay one case per line.
// clang-format off
void VideoChoiceTest::textFromAnInputMethodOrADropIsFiltered_data()
{
    QTest::addColumn<bool>("dropped"); // else committed by an input method
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result"); // the box held "2" before

    QTest::newRow("input method: digits pass") << false << "5.5" << "25.5";
    // Of "x5,-5 fps" only the two fives pass; behind the "2" already there they make "255".
    QTest::newRow("input method: letters and signs taken out") << false << "x5,-5 fps" << "255";
    // Unicode counts the full-width five as a digit, so a test such as QChar::isDigit would let it
    // in. Only ASCII digits may pass.
    QTest::newRow("input method: full-width digits are no digits") << false << QStringLiteral("５") << "2";
    QTest::newRow("input method: line break taken out") << false << "5\n5" << "255";
    QTest::newRow("drop: digits pass") << true << "5.5" << "25.5";
    QTest::newRow("drop: letters and signs taken out") << true << "3a0 fps" << "230";
    QTest::newRow("drop: nothing that passes") << true << "fps" << "2";
}
// clang-format on

void VideoChoiceTest::textFromAnInputMethodOrADropIsFiltered()
{
    QFETCH(bool, dropped);
    QFETCH(QString, text);
    QFETCH(QString, result);

    HandoffApp run;
    MainWindow &form = run.window();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.otherRateButton->click();
    form.otherRateEdit->setText(QStringLiteral("2"));
    form.otherRateEdit->setFocus();
    // Puts the cursor behind the "2" with nothing selected, so that committed text is added and
    // does not replace it.
    form.otherRateEdit->end(false);
    if (dropped) {
        QMimeData data;
        // Plain text without addresses, so this drop is text for the box and not a file for the
        // window.
        data.setText(text);
        // Dropped behind the text.
        const QPointF end(form.otherRateEdit->width() - 2, form.otherRateEdit->height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.otherRateEdit, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.otherRateEdit, &drop);
    } else {
        // Committed text arrives without key presses, so a filter that watches only keys would
        // miss it.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(form.otherRateEdit, &commit);
    }
    QCOMPARE(form.otherRateEdit->text(), result);
}

void VideoChoiceTest::tabLeavesTheRateBox()
{
    HandoffApp run;
    MainWindow &form = run.window();
    form.show();
    // Waits for an active window, not just an exposed one, because hasFocus() is true only in the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.otherRateButton->click();
    form.otherRateEdit->setFocus();
    // Without this check the last one could pass for a box that never had the focus.
    QVERIFY(form.otherRateEdit->hasFocus());

    // The filter keeps a tab out of the text, but the key must still move the focus on, or the
    // keyboard could not leave the box this way.
    QTest::keyClick(form.otherRateEdit, Qt::Key_Tab);
    QVERIFY(!form.otherRateEdit->hasFocus());
}

QTEST_MAIN(VideoChoiceTest)
#include "tst_videochoice.moc"

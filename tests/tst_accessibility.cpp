// What keyboard users and screen readers get: every control named in the current language, the
// flat button and the link labels as controls with a press action, the keys that stand in for
// the mouse, and where the focus is after a refresh puts the stored frame rate back.
#include "SettingsDialogDriver.h"
#include "controls/FlatButton.h"
#include "controls/FlatButtonAccessible.h"
#include "core/AboutLinks.h"
#include "core/ProgramDetails.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Nothing in the way of a hand-off that finds no video: no AviSynth check, no VirtualDub needed.
QByteArray settingsIn(const QString &language)
{
    return settingsWithValues(defaultsWith({{Setting::AviSynthCheck, SettingsToken::False},
                                            {Setting::ScriptForward, SettingsToken::False},
                                            {Setting::Language, language}}));
}

// The language to start in so that a switch to `code` is a real change: a test of English starts
// in German, and a code other than German gives German.
QString otherLanguage(const QString &code)
{
    return code == SettingsToken::German ? SettingsToken::English : SettingsToken::German;
}

// findChild searches only below `window`, so the window's own name is compared first and a caption
// row can name the window itself. Returns null when nothing has that name.
QWidget *control(QWidget *window, const char *name)
{
    if (window->objectName() == QLatin1String(name))
        return window;
    return window->findChild<QWidget *>(QLatin1String(name));
}

// Shows `window` and makes it the active one, so that it takes keys and focus.
bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // The window system activates a window some time after it was asked to, so this runs the event
    // loop until it has happened. False means that the wait ran out; callers then stop, as their
    // keys and focus checks depend on an active window.
    return QTest::qWaitForWindowActive(window);
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Containers that a screen reader passes through without reading them: the menu bar, the menus
// (read by their items), and the pane that holds a main window's controls.
bool isContainer(const QAccessibleInterface *node)
{
    // A pane counts only when it has children. An empty one holds nothing that could be read in
    // its place, so collectUnnamed still wants a name for it.
    return node->role() == QAccessible::MenuBar || node->role() == QAccessible::PopupMenu
           || (node->role() == QAccessible::Pane && node->childCount() > 0);
}

// The nodes below `node` that a screen reader would read as nothing: unnamed, a filler, or of no
// role.
void collectUnnamed(QAccessibleInterface *node, const QString &path, QStringList &unnamed)
{
    // Walks the tree depth first. `node` itself is not judged, only what lies below it, and the
    // walk goes on below a child that was reported, so one unnamed control does not hide others
    // inside it.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        const QString name = child->text(QAccessible::Name).trimmed();
        // The path tells where in the tree the node is. A child without a QObject behind it has no
        // object name, so its index stands in: the third such child of "a" becomes "a/2".
        const QString childPath =
            path + u'/' + (child->object() ? child->object()->objectName() : QString::number(i));
        // Client is the role Qt gives a widget when nobody chose one, so it is reported even if
        // the widget has a name.
        if (child->role() == QAccessible::Client || child->role() == QAccessible::NoRole
            || (name.isEmpty() && !isContainer(child)))
            unnamed << childPath;
        collectUnnamed(child, childPath, unnamed);
    }
}

// The nodes below `node` whose names a braille display would show padded, or that repeat the
// name of the group box they lie in.
void collectBadlyNamed(QAccessibleInterface *node, const QString &groupName, QStringList &bad)
{
    // As in collectUnnamed, only nodes below `node` are judged. One node can be reported twice: in
    // a group "Rate", a child named "rate " is both padded and a repeat.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        const QString name = child->text(QAccessible::Name);
        const QString label = child->object() ? child->object()->objectName() : QString::number(i);
        if (name != name.trimmed())
            bad << u"%1 padded: \"%2\""_s.arg(label, name);
        // Outside a group `groupName` is empty and the comparison is skipped; otherwise each
        // unnamed node there would count as repeating it, the empty name being equal to the empty
        // group.
        if (!groupName.isEmpty()
            && name.trimmed().compare(groupName.trimmed(), Qt::CaseInsensitive) == 0)
            bad << u"%1 repeats its group: \"%2\""_s.arg(label, name);
        // A group box hands its own name down to its children, and an inner group replaces the
        // name of the outer one. Other nodes pass on what they were given, so a control is still
        // compared when plain widgets lie between it and its group.
        collectBadlyNamed(child, child->role() == QAccessible::Grouping ? name : groupName, bad);
    }
}

// What the recording platform and the screen show after a key: file dialogs asked for, messages,
// links, an open menu.
QString effect(const AppUnderTest &app)
{
    // Nothing is cleared here, so the text covers what was recorded since `app` was made. Effects
    // are joined into one string, which lets a test compare with a single expected text and also
    // fail on a second, unwanted effect. An empty string means that nothing happened.
    QStringList effects;
    for (const QString &filter : app.recorder.openFileFilters)
        effects << u"file dialog "_s + filter;
    for (const RecordingPlatform::Message &message : app.recorder.messages)
        effects << u"message "_s + message.text;
    for (const QUrl &link : app.recorder.links)
        effects << u"link "_s + link.toString();
    // An open menu is looked for first and hides the menu bar's state, since the bar also has an
    // active action while one of its menus is open. "menu bar on ..." therefore means highlighted
    // but not opened.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        effects << u"menu "_s + menu->title();
    else if (auto *bar = qobject_cast<QMenuBar *>(QApplication::focusWidget());
             bar && bar->activeAction())
        effects << u"menu bar on "_s + bar->activeAction()->text();
    return effects.join(u"; "_s);
}

// The controls of `window` that take focus, and the focus events they receive.
class FocusEventRecorder : public QObject
{
public:
    // The filters are put on the widgets that exist now; controls made later are not watched.
    explicit FocusEventRecorder(QWidget *window)
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // The menu bar and the menus are left out because they rightly take the focus in the
            // menu bar's keyboard mode. What the recorder is to catch is focus straying to the
            // window's other controls meanwhile.
            if (widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QMenuBar *>(widget)
                && !qobject_cast<QMenu *>(widget))
                widget->installEventFilter(this);
        }
    }

    // Object names in the order the focus arrived; a control appears once for each time it got the
    // focus.
    QStringList focusIns;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            focusIns << watched->objectName();
        // False lets the event go on to the widget, so recording does not change how the focus
        // behaves.
        return false;
    }
};

} // namespace

// Qt Test runs initTestCase first, then each test once per row of its _data function. The tests
// that need the program's windows build a new AppUnderTest per row, so recorded effects, language
// and focus do not carry over from one row to the next. Where a test fetches a column named
// `effect`, that local variable hides the helper function, which is then called as `::effect`.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void pressActions_data();
    void pressActions();
    void flatButtonIsAPushButtonNamedByItsCaption();
    void flatButtonKeys_data();
    void flatButtonKeys();
    void keysStandInForTheMouse_data();
    void keysStandInForTheMouse();
    void focusStaysOnACheckedButtonAfterARefresh_data();
    void focusStaysOnACheckedButtonAfterARefresh();
    void focusComesBackAfterAPrompt_data();
    void focusComesBackAfterAPrompt();
    void f10UsesTheMenuBarsKeyboardMode();
    void keyButtonsShowTheirKeys_data();
    void keyButtonsShowTheirKeys();
    void pathBoxesTellTheButtonsKey_data();
    void pathBoxesTellTheButtonsKey();
};

void AccessibilityTest::namesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    // The two orders take different paths: dialogs that already exist must be renamed by the
    // switch, while dialogs made later must come up in the new language.
    QTest::addColumn<bool>("dialogsMadeFirst");
    QTest::newRow("English, dialogs made before the switch") << u"eng"_s << true;
    QTest::newRow("German, dialogs made before the switch") << u"deu"_s << true;
    QTest::newRow("English, dialogs made after the switch") << u"eng"_s << false;
    QTest::newRow("German, dialogs made after the switch") << u"deu"_s << false;
}

void AccessibilityTest::namesFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(bool, dialogsMadeFirst);

    // Starting in the other language makes a name that the switch forgets show up as the old
    // language's text. Started in `code`, the program would pass without translating anything.
    AppUnderTest app(settingsIn(otherLanguage(code)));
    app.mainWindow->refreshSettings();
    if (dialogsMadeFirst) {
        app.settingsDialog();
        app.aboutWindow();
    }
    languageCommand(app, code)->trigger();

    QStringList wrong;
    // Captions proper are skipped; this test looks at accessible names, descriptions and tool
    // tips. Mismatches are gathered and compared after the loop, so that one wrong row does not
    // keep the later ones from being looked at.
    for (const CaptionRow &row : refreshCaptions()) {
        if (row.kind == CaptionRow::Caption)
            continue;
        QWidget *target = control(windowOf(app, row.window), row.control);
        QVERIFY2(target, row.control);
        // For a tool tip row this value is Description but goes unused, because `shown` is then
        // taken from the widget and not from its accessible interface.
        const QAccessible::Text text =
            row.kind == CaptionRow::AccessibleName ? QAccessible::Name : QAccessible::Description;
        const QString shown =
            row.kind == CaptionRow::ToolTip ? target->toolTip() : accessible(target)->text(text);
        if (shown != row.text(code))
            wrong << u"%1.%2: \"%3\""_s.arg(windowOf(app, row.window)->objectName(),
                                            QLatin1String(row.control), shown);
    }
    QCOMPARE(wrong, QStringList());

    QStringList unnamed;
    for (QWidget *window :
         {static_cast<QWidget *>(app.mainWindow.get()),
          static_cast<QWidget *>(app.settingsDialog()), static_cast<QWidget *>(app.aboutWindow())})
        collectUnnamed(accessible(window), window->objectName(), unnamed);
    QCOMPARE(unnamed, QStringList());

    QStringList badlyNamed;
    for (QWidget *window : {static_cast<QWidget *>(app.mainWindow.get()),
                            static_cast<QWidget *>(app.settingsDialog()),
                            static_cast<QWidget *>(app.aboutWindow())}) {
        // The window's own name is checked here because collectBadlyNamed judges only the nodes
        // below the one it is given.
        const QString name = accessible(window)->text(QAccessible::Name);
        if (name != name.trimmed())
            badlyNamed << u"%1 padded: \"%2\""_s.arg(window->objectName(), name);
        collectBadlyNamed(accessible(window), QString(), badlyNamed);
    }
    QCOMPARE(badlyNamed, QStringList());
}

// Table rows stay one case per line.
// clang-format off
void AccessibilityTest::pressActions_data()
{
    // `effect` is what ::effect() must return after the press. It is empty for the donate button,
    // which has to offer a press action even though pressing it leads to nothing.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("effect");

    QTest::newRow("mail link") << u"authorLink"_s << QAccessible::Link << ProgramDetails::Author << u"link "_s + mailLink(ProgramDetails::MailAddress).toString();
    QTest::newRow("web link") << u"webLink"_s << QAccessible::Link << webAddressText(ProgramDetails::WebAddress) << u"link "_s + toolsPage(ProgramDetails::WebAddress).toString();
    QTest::newRow("donate button, which does nothing") << u"donateButton"_s << QAccessible::Button << u"Donate"_s << QString();
}
// clang-format on

void AccessibilityTest::pressActions()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, effect);

    AppUnderTest app(settingsIn(u"eng"_s));
    app.mainWindow->refreshSettings();
    // The test does not show the About window, so the role, the name and the press action have to
    // work without a visible window, a focus or a mouse position.
    QAccessibleInterface *node = accessible(app.aboutWindow()->findChild<QWidget *>(control));
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(::effect(app), effect);
}

void AccessibilityTest::initTestCase()
{
    // Flat buttons made here on their own, outside the About window, which installs this.
    installFlatButtonAccessibility();
}

void AccessibilityTest::flatButtonIsAPushButtonNamedByItsCaption()
{
    FlatButton button;
    // The caption has a tab and a Windows line end to pin down where the name stops: the tab
    // stays, and both the carriage return and what follows it go.
    button.setCaption(u"Donate\tnow\r\nsecond line"_s);
    QAccessibleInterface *node = accessible(&button);
    QCOMPARE(node->role(), QAccessible::Button);
    // What the button shows: the first line.
    QCOMPARE(node->text(QAccessible::Name), u"Donate\tnow"_s);
    // A name set explicitly takes precedence over the caption, which has not changed.
    button.setAccessibleName(u"Give"_s);
    QCOMPARE(node->text(QAccessible::Name), u"Give"_s);

    QSignalSpy clicked(&button, &FlatButton::clicked);
    QVERIFY(node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    // The press action can still be called on a disabled button but must not click. The spy is not
    // reset, so a count that stays at 1 shows that the second press sent no signal.
    button.setEnabled(false);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
}

void AccessibilityTest::flatButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // The keypad's Enter arrives with KeypadModifier set. It has to click all the same, so a
    // button that accepted only keys without modifiers would fail here, while Ctrl in the next row
    // must prevent the click.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0;
    QTest::newRow("a letter") << int(Qt::Key_D) << Qt::KeyboardModifiers() << 0;
}

void AccessibilityTest::flatButtonKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    FlatButton button;
    button.setFocusPolicy(Qt::StrongFocus);
    QVERIFY(showActive(&button));
    // Checked before the key is sent, so that a count of 0 in the last two rows is due to the key
    // and not to a button that never had the focus.
    QCOMPARE(QApplication::focusWidget(), &button);
    QSignalSpy clicked(&button, &FlatButton::clicked);
    QTest::keyClick(&button, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);
}

// Table rows stay one case per line.
// clang-format off
void AccessibilityTest::keysStandInForTheMouse_data()
{
    QTest::addColumn<CaptionRow::Window>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("effect");

    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    QTest::newRow("Ctrl+O opens a video") << CaptionRow::MainWindow << int(Qt::Key_O) << ctrl << u"file dialog Common video formats|*.asf; *.avi; *.mpg; *.mpeg; *.mpv; *.mp4; *.dvx; *.wmv|All|*.*"_s;
    // With the settings from settingsIn and no video chosen, the hand-off ends in this message,
    // which is thus the sign that the key started it.
    QTest::newRow("Ctrl+Return hands off") << CaptionRow::MainWindow << int(Qt::Key_Return) << ctrl << u"message Could not found video file!"_s;
    QTest::newRow("Ctrl+Enter hands off") << CaptionRow::MainWindow << int(Qt::Key_Enter) << (ctrl | Qt::KeypadModifier) << u"message Could not found video file!"_s;
    QTest::newRow("F10 highlights the first menu") << CaptionRow::MainWindow << int(Qt::Key_F10) << Qt::KeyboardModifiers() << u"menu bar on File"_s;
    QTest::newRow("Ctrl+O browses for VirtualDub") << CaptionRow::SettingsDialog << int(Qt::Key_O) << ctrl << u"file dialog VirtualDub|virtualdub.exe|Andere|*.exe"_s;
    QTest::newRow("Ctrl+M writes to the author") << CaptionRow::AboutWindow << int(Qt::Key_M) << ctrl << u"link "_s + mailLink(ProgramDetails::MailAddress).toString();
    QTest::newRow("Ctrl+L opens the web page") << CaptionRow::AboutWindow << int(Qt::Key_L) << ctrl << u"link "_s + toolsPage(ProgramDetails::WebAddress).toString();
    // The same key that opens a file dialog in the two rows for the other windows must do nothing
    // here, so the key has to belong to its window and not to the whole program.
    QTest::newRow("Ctrl+O in the About window") << CaptionRow::AboutWindow << int(Qt::Key_O) << ctrl << QString();
}
// clang-format on

void AccessibilityTest::keysStandInForTheMouse()
{
    QFETCH(CaptionRow::Window, window);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, effect);

    AppUnderTest app(settingsIn(u"eng"_s));
    app.mainWindow->refreshSettings();
    QWidget *shown = windowOf(app, window);
    QVERIFY(showActive(shown));
    // Keys go to the control with the focus, as from a real keyboard, so a control that swallows
    // the key makes the test fail. The window gets the key only when nothing in it has the focus.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : shown, Qt::Key(key), modifiers);
    // Read before the clean-up below, which closes the menu and ends the menu bar's keyboard mode
    // and so would wipe out what effect() reports. The comparison comes last because QCOMPARE
    // leaves the function on a mismatch, and the clean-up would then be skipped.
    const QString happened = ::effect(app);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (auto *bar = qobject_cast<QMenuBar *>(QApplication::focusWidget()))
        QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(happened, effect);
}

void AccessibilityTest::focusStaysOnACheckedButtonAfterARefresh_data()
{
    QTest::addColumn<bool>("bySettingsApply");
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<QString>("focusAfter");
    // PAL is the stored rate in these rows. When the refresh checks it again, NTSC loses its
    // check, and the focus must follow to the PAL button instead of staying on an unchecked one.
    // Focus outside the rate buttons must not move.
    QTest::newRow("language switch, on a button the refresh unchecks")
        << false << u"ntscButton"_s << u"palButton"_s;
    QTest::newRow("language switch, on the stored rate's button")
        << false << u"palButton"_s << u"palButton"_s;
    QTest::newRow("language switch, in the video path")
        << false << u"videoPathEdit"_s << u"videoPathEdit"_s;
    QTest::newRow("settings apply, on a button the refresh unchecks")
        << true << u"otherRateButton"_s << u"palButton"_s;
}

void AccessibilityTest::focusStaysOnACheckedButtonAfterARefresh()
{
    QFETCH(bool, bySettingsApply);
    QFETCH(QString, focusBefore);
    QFETCH(QString, focusAfter);

    AppUnderTest app(settingsIn(u"deu"_s));
    app.mainWindow->refreshSettings();
    QVERIFY(showActive(app.mainWindow.get()));
    auto *before = app.mainWindow->findChild<QWidget *>(focusBefore);
    // A rate button is clicked, not just focused, because the refresh has something to put back
    // only if another rate was chosen. The path box needs no more than the focus.
    if (auto *button = qobject_cast<QAbstractButton *>(before))
        clickOn(button);
    else
        before->setFocus(Qt::TabFocusReason);
    QCOMPARE(app.mainWindow->focusWidget(), before);

    if (bySettingsApply)
        QVERIFY(
            withSettingsDialog(app, [](SettingsDialog &dialog) { clickOn(dialog.applyButton); }));
    else
        languageCommand(app, SettingsToken::English)->trigger();
    // The refresh has put the stored rate back.
    QVERIFY(app.mainWindow->palButton->isChecked());
    // The window's own focusWidget() is asked, not the application's: it remembers the focus
    // inside this window even if the window is not the active one after the settings dialog has
    // closed.
    QCOMPARE(app.mainWindow->focusWidget()->objectName(), focusAfter);
}

// Table rows stay one case per line.
// clang-format off
void AccessibilityTest::focusComesBackAfterAPrompt_data()
{
    QTest::addColumn<CaptionRow::Window>("window");
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("open dialog, focus on a rate") << CaptionRow::MainWindow << false << u"ntscButton"_s << int(Qt::Key_O) << u"ntscButton"_s;
    // With AutoStart on, choosing a video leads straight to the hand-off, so two prompts follow
    // each other and the focus has to survive both.
    QTest::newRow("open dialog, then the hand-off's note") << CaptionRow::MainWindow << true << u"palButton"_s << int(Qt::Key_O) << u"palButton"_s;
    QTest::newRow("hand-off's note, focus in the path box") << CaptionRow::MainWindow << false << u"videoPathEdit"_s << int(Qt::Key_Return) << u"videoPathEdit"_s;
    // An empty `focusBefore` stands for no focused control. There is then nothing to go back to,
    // and the path box is to get the focus.
    QTest::newRow("hand-off's note, no focus before: the path box") << CaptionRow::MainWindow << false << QString() << int(Qt::Key_Return) << u"videoPathEdit"_s;
    QTest::newRow("browse dialog of the settings") << CaptionRow::SettingsDialog << false << u"aviSynthNoButton"_s << int(Qt::Key_O) << u"aviSynthNoButton"_s;
}
// clang-format on

void AccessibilityTest::focusComesBackAfterAPrompt()
{
    QFETCH(CaptionRow::Window, window);
    QFETCH(bool, autoStart);
    QFETCH(QString, focusBefore);
    QFETCH(int, key);
    QFETCH(QString, focusAfter);

    AppUnderTest app(settingsWithValues(
        defaultsWith({{Setting::AviSynthCheck, SettingsToken::False},
                      {Setting::AutoStart, autoStart ? SettingsToken::True : SettingsToken::False},
                      {Setting::ScriptForward, SettingsToken::False}})));
    app.mainWindow->refreshSettings();
    // Each prompt leaves no window active, as window managers sometimes do.
    app.recorder.promptsLoseTheActivation = true;
    QWidget *shown = windowOf(app, window);
    QVERIFY(showActive(shown));
    // The activated window has given one of its controls the focus; taking it away makes the case
    // without a focus.
    if (focusBefore.isEmpty())
        QApplication::focusWidget()->clearFocus();
    else
        shown->findChild<QWidget *>(focusBefore)->setFocus(Qt::TabFocusReason);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : shown, Qt::Key(key), Qt::ControlModifier);
    // Makes sure that a prompt really came up. If the key did nothing, the focus would not have
    // moved and the checks below would pass without testing anything.
    QVERIFY(!::effect(app).isEmpty());

    // The first round of checks, before events are processed, requires the window to be active and
    // the focus to be back as soon as the key's handling returns.
    QCOMPARE(QApplication::activeWindow(), shown);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    // What the prompt's closing queued leaves it so.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), shown);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
}

void AccessibilityTest::f10UsesTheMenuBarsKeyboardMode()
{
    AppUnderTest app(settingsIn(u"eng"_s));
    app.mainWindow->refreshSettings();
    MainWindow &window = *app.mainWindow;
    QVERIFY(showActive(&window));
    window.videoPathEdit->setFocus(Qt::TabFocusReason);
    // Made after setFocus, so that the path box getting its first focus is not counted. As a local
    // declared after `app`, it also goes away before the window it watches.
    FocusEventRecorder focusEvents(&window);
    const auto highlighted = [&window] {
        return window.mainMenu->activeAction() ? window.mainMenu->activeAction()->text()
                                               : QString();
    };
    // An open menu takes the keyboard before any other widget, so the key goes to the popup when
    // there is one. `target` counts only while no menu is open, which is why the calls below can
    // keep naming the menu bar.
    const auto keyTo = [](QWidget *target, Qt::Key key) {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : target, key);
    };

    // F10 highlights the first menu without opening it, as Alt does.
    keyTo(window.videoPathEdit, Qt::Key_F10);
    QCOMPARE(highlighted(), u"File"_s);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), window.mainMenu);
    // Moving along the menus and into them leaves the window's controls alone.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        keyTo(window.mainMenu, key);
    // Right, Right, Left from File comes to one step to the right, so Language is the menu next to
    // File.
    QCOMPARE(highlighted(), u"Language"_s);
    keyTo(window.mainMenu, Qt::Key_Down);
    QCOMPARE(QApplication::activePopupWidget(), window.languageMenu);
    // With the language menu open, these keys reach the popups: Right goes to the neighbouring
    // menu, Left comes back, and Escape closes the menu. It takes the further Escape below to
    // leave the menu bar.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Escape})
        keyTo(window.mainMenu, key);
    QVERIFY(!QApplication::activePopupWidget());
    // This has to come before the next Escape, which hands the focus back to the path box and
    // would be recorded as a focus event.
    QCOMPARE(focusEvents.focusIns, QStringList());
    // Escape gives the keyboard back to the control that had it.
    keyTo(window.mainMenu, Qt::Key_Escape);
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), window.videoPathEdit);

    // A second F10 ends the mode as a second Alt does.
    keyTo(window.videoPathEdit, Qt::Key_F10);
    QCOMPARE(highlighted(), u"File"_s);
    // The second F10 goes to the menu bar, which has the focus by now, whereas the first one went
    // to the path box. Both places have to know the key.
    keyTo(window.mainMenu, Qt::Key_F10);
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), window.videoPathEdit);
}

// Table rows stay one case per line.
// clang-format off
void AccessibilityTest::keyButtonsShowTheirKeys_data()
{
    QTest::addColumn<CaptionRow::Window>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("effect");

    QTest::newRow("open, English") << CaptionRow::MainWindow << u"eng"_s << u"openButton"_s << QStringList{u"Ctrl+O"_s} << u"file dialog "_s + MainWindow::VideoFilter;
    // The key's name follows the interface language: the same key is "Ctrl+O" in English and
    // "Strg+O" in German.
    QTest::newRow("open, German") << CaptionRow::MainWindow << u"deu"_s << u"openButton"_s << QStringList{u"Strg+O"_s} << u"file dialog "_s + MainWindow::VideoFilter;
    QTest::newRow("hand-off, English") << CaptionRow::MainWindow << u"eng"_s << u"handOffButton"_s << QStringList{u"Ctrl+Return"_s, u"Ctrl+Enter"_s} << u"message Could not found video file!"_s;
    QTest::newRow("browse, English") << CaptionRow::SettingsDialog << u"eng"_s << u"browseButton"_s << QStringList{u"Ctrl+O"_s} << u"file dialog "_s + SettingsDialog::VirtualDubFilter;
}
// clang-format on

void AccessibilityTest::keyButtonsShowTheirKeys()
{
    QFETCH(CaptionRow::Window, window);
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QStringList, keys);
    QFETCH(QString, effect);

    AppUnderTest app(settingsIn(code));
    app.mainWindow->refreshSettings();
    QAccessibleInterface *node = accessible(windowOf(app, window)->findChild<QWidget *>(button));
    QCOMPARE(node->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    // Lists are compared with their order, so the main Return key has to come before the keypad's
    // Enter.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), keys);
    // Pressing the button must have the effect listed in the row, the same as its keys have in
    // keysStandInForTheMouse, so a button cannot announce a key that does something else.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(::effect(app), effect);
}

// The picture buttons take no focus, so a screen reader user hears of their key in the path box
// beside them, where the focus is: its description names the key the button really answers to,
// in the language shown.
void AccessibilityTest::pathBoxesTellTheButtonsKey_data()
{
    QTest::addColumn<CaptionRow::Window>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pathBox");
    QTest::addColumn<QString>("button");

    // Two boxes in two languages give four rows. The language is part of the row's name to keep
    // the names distinct.
    for (const QString &code : {u"eng"_s, u"deu"_s}) {
        QTest::addRow("video path, %s", qPrintable(code))
            << CaptionRow::MainWindow << code << u"videoPathEdit"_s << u"openButton"_s;
        QTest::addRow("VirtualDub path, %s", qPrintable(code))
            << CaptionRow::SettingsDialog << code << u"virtualDubPathEdit"_s << u"browseButton"_s;
    }
}

void AccessibilityTest::pathBoxesTellTheButtonsKey()
{
    QFETCH(CaptionRow::Window, window);
    QFETCH(QString, code);
    QFETCH(QString, pathBox);
    QFETCH(QString, button);

    AppUnderTest app(settingsIn(code));
    app.mainWindow->refreshSettings();
    QWidget *shown = windowOf(app, window);
    // The key is read from the button and not written down here, so a changed shortcut fails this
    // test until the path box's description is changed with it.
    const QStringList keys = accessible(shown->findChild<QWidget *>(button))
                                 ->actionInterface()
                                 ->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    // Exactly one key is expected: it makes first() below valid, and a second key, which the
    // description check would not look for, cannot go unnoticed.
    QCOMPARE(keys.size(), 1);
    const QString description =
        accessible(shown->findChild<QWidget *>(pathBox))->text(QAccessible::Description);
    QVERIFY2(description.contains(keys.first()), qPrintable(description));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

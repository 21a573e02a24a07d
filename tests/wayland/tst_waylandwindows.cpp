// The three windows under a Wayland compositor, framed by Qt's own decorations as on a desktop
// that leaves the frame to the program: each keeps the fixed size of its design (the compositor is
// told that its least and greatest sizes are that size) and asks for no maximise button, a
// maximise request (the button that Qt's decorations draw all the same) leaves its size alone, and
// the dialogs stand over the main window. Run by check-windows beside it, inside a headless
// compositor; skips on any other platform. With SCRIPTLOTSE_SCREENSHOTS naming a folder, each
// window is photographed there as the compositor shows it.
#include "AppUnderTest.h"
#include "SettingsFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// A compositor on a loaded machine may answer slowly; every wait is for a condition.
constexpr int Patience = 30000;

// Counts the events of one type that reach a widget.
class EventCounter : public QObject
{
public:
    EventCounter(QWidget *widget, QEvent::Type type) : m_type(type)
    {
        widget->installEventFilter(this);
    }

    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

// Shows `window` and waits until the compositor shows it, drawn.
bool showDrawn(QWidget *window)
{
    const EventCounter paints(window, QEvent::Paint);
    window->show();
    return QTest::qWaitForWindowExposed(window, Patience)
           && QTest::qWaitFor([&paints] { return paints.count > 0; }, Patience);
}

// The compositor's picture of the screen as `name`.png in the folder that
// SCRIPTLOTSE_SCREENSHOTS names; nothing without one.
void photograph(const QString &name)
{
    const QString folder = qEnvironmentVariable("SCRIPTLOTSE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // weston-screenshooter writes wayland-screenshot-<time>.png into its working directory.
    QTemporaryDir shot(QDir(folder).filePath(u"shot-XXXXXX"_s));
    QVERIFY(shot.isValid());
    QProcess shooter;
    shooter.setWorkingDirectory(shot.path());
    shooter.start(u"weston-screenshooter"_s, {});
    // The event loop runs meanwhile: Qt hands the compositor the window's drawn frame only from
    // there, long before the picture is asked for.
    QVERIFY2(
        QTest::qWaitFor([&shooter] { return shooter.state() == QProcess::NotRunning; }, Patience),
        "weston-screenshooter did not finish");
    QCOMPARE(shooter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shooter.exitCode(), 0);
    const QStringList pictures = QDir(shot.path()).entryList({u"*.png"_s});
    QCOMPARE(pictures.size(), 1);
    const QString target = QDir(folder).filePath(name + u".png"_s);
    QFile::remove(target);
    QVERIFY(QFile::rename(QDir(shot.path()).filePath(pictures.first()), target));
}

} // namespace

class WaylandWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsKeepTheirFixedFrame_data();
    void windowsKeepTheirFixedFrame();
};

void WaylandWindowsTest::initTestCase()
{
    if (QGuiApplication::platformName() != u"wayland")
        QSKIP("Runs under a Wayland compositor (tests/wayland/check-windows)");
}

void WaylandWindowsTest::windowsKeepTheirFixedFrame_data()
{
    QTest::addColumn<CaptionRow::Window>("which");
    QTest::addColumn<QString>("picture");

    QTest::newRow("main window") << CaptionRow::MainWindow << u"main-window"_s;
    QTest::newRow("settings dialog") << CaptionRow::SettingsDialog << u"settings"_s;
    QTest::newRow("About window") << CaptionRow::AboutWindow << u"about"_s;
}

void WaylandWindowsTest::windowsKeepTheirFixedFrame()
{
    QFETCH(CaptionRow::Window, which);
    QFETCH(QString, picture);

    AppUnderTest app(settingsBytes(
        fileLinesWithValues(defaultsWith({{Setting::AviSynthCheck, SettingsToken::False},
                                          {Setting::ScriptForward, SettingsToken::False}}))));
    app.mainWindow->refreshSettings();
    QWidget *main = app.mainWindow.get();
    QVERIFY(showDrawn(main));
    QWidget *window = windowOf(app, which);
    if (window != main)
        QVERIFY(showDrawn(window));
    QWindow *handle = window->windowHandle();

    // Framed by Qt's own decorations, which weston leaves to the program.
    QVERIFY2(!handle->frameMargins().isNull(), "the window has no decorations of Qt's own");
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowFullscreenButtonHint));
    QCOMPARE(handle->minimumSize(), handle->maximumSize());
    QCOMPARE(window->size(), handle->minimumSize());
    if (window != main)
        QCOMPARE(handle->transientParent(), main->windowHandle());
    photograph(picture);

    // What the maximise button of Qt's decorations asks for; the compositor answers with the
    // state, and the window keeps its size.
    const QSize designed = window->size();
    const EventCounter stateChanges(window, QEvent::WindowStateChange);
    handle->setWindowStates(handle->windowStates() | Qt::WindowMaximized);
    QVERIFY(QTest::qWaitFor([&stateChanges] { return stateChanges.count > 0; }, Patience));
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), designed);
    QCOMPARE(handle->size(), designed);
}

QTEST_MAIN(WaylandWindowsTest)
#include "tst_waylandwindows.moc"

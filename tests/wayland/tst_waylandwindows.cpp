// The three windows under a Wayland compositor that leaves the frame to the program, framed by
// the program's own frame (src/platform/wayland/): each keeps the fixed size of its design (the
// compositor is told that its least and greatest sizes are that size), asks for no maximise
// button and shows none, a maximise request leaves its size alone, and the dialogs stand over the
// main window. Each window is photographed as the compositor shows it, and the picture shows the
// program's frame around it with only the buttons the window asks for. Under a pointer (on a
// compositor that has one), the frame moves and closes the main window, and a video dragged from
// another window (the test's own, and another program's) through the compositor and let go over
// the main window is taken. Run by
// check-windows beside it, inside a headless compositor and, for the pointer, on weston's X11
// backend; skips on any other platform. With SCRIPTLOTSE_SCREENSHOTS naming a folder, the
// pictures are kept there.
#include "AppUnderTest.h"
#include "DragSource.h"
#include "FrameLayout.h"
#include "SettingsFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A compositor on a loaded machine may answer slowly; every wait is for a condition.
constexpr int Patience = 30000;

// Counts the events of one type that reach a widget or window.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *receiver, QEvent::Type type) : m_type(type)
    {
        receiver->installEventFilter(this);
    }

    int count = 0;
    // Of them, those that the window system sent.
    int spontaneous = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            ++count;
            spontaneous += event->spontaneous() ? 1 : 0;
        }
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

// The compositor's picture of the whole screen, kept as `name`.png in the folder that
// SCRIPTLOTSE_SCREENSHOTS names, if any.
void photograph(const QString &name, QImage *picture)
{
    const QString folder = qEnvironmentVariable("SCRIPTLOTSE_SCREENSHOTS");
    // weston-screenshooter writes wayland-screenshot-<time>.png into its working directory.
    QTemporaryDir shot;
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
    const QString taken = QDir(shot.path()).filePath(pictures.first());
    QVERIFY(picture->load(taken));
    *picture = picture->convertToFormat(QImage::Format_RGB32);
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(name + u".png"_s);
    QFile::remove(target);
    QVERIFY(QFile::copy(taken, target));
}

bool isTitleBarColour(QRgb pixel)
{
    return pixel == FrameLayout::ActiveTitle || pixel == FrameLayout::InactiveTitle;
}

// The first row of `screen`, from the top, that holds a run of pixels for which `matches` holds
// exactly `width` long: its left end, or nothing.
template <typename Matches>
std::optional<QPoint> findRun(const QImage &screen, int width, Matches matches)
{
    for (int y = 0; y < screen.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        int x = 0;
        while (x < screen.width()) {
            if (!matches(row[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < screen.width() && row[x] == row[start])
                ++x;
            if (x - start == width)
                return QPoint(start, y);
        }
    }
    return std::nullopt;
}

// Where the title bar of the program's frame around a window of `frame` shows on `screen`: the
// first row that holds a run of the title bar's colour exactly as wide as the title bar (its top
// row, above the icon, the title and the buttons). The frame's top left corner is returned;
// nothing where there is none.
std::optional<QPoint> findFrame(const QImage &screen, const FrameLayout &frame)
{
    const std::optional<QPoint> bar = findRun(screen, frame.titleBar().width(), isTitleBarColour);
    if (!bar)
        return std::nullopt;
    return *bar - frame.titleBar().topLeft();
}

// The same by the frame's bottom edge, a dark line as wide as the frame, which the pointer's
// picture on the title bar leaves alone.
std::optional<QPoint> findFrameByBottom(const QImage &screen, const FrameLayout &frame)
{
    const std::optional<QPoint> edge = findRun(screen, frame.surfaceSize().width(), [](QRgb pixel) {
        return pixel == FrameLayout::DarkShadow;
    });
    if (!edge)
        return std::nullopt;
    return *edge - QPoint(0, frame.surfaceSize().height() - 1);
}

// Checks that `screen` shows the program's frame around `window` with exactly the buttons its
// layout places: each of them drawn, and between the title and the frame's right side nothing
// else, every column of the title bar outside them plain, where another button (a maximise
// button) would show.
void checkFrameShown(const QImage &screen, QWindow *window, const QString &picture)
{
    const FrameLayout frame(window->size(), window->type(), window->flags(),
                            window->minimumSize() != window->maximumSize());
    const std::optional<QPoint> origin = findFrame(screen, frame);
    QVERIFY2(origin, qPrintable(u"no title bar of the program's frame on the screen (%1.png)"_s.arg(
                         picture)));
    const QRect bar = frame.titleBar().translated(*origin);
    const QRgb barColour = screen.pixel(bar.topLeft());

    QList<QRect> buttons;
    for (const FrameLayout::PlacedButton &placed : frame.buttons()) {
        const QRect shown = placed.rect.translated(*origin);
        buttons.append(shown);
        const QImage button = screen.copy(shown);
        bool signDrawn = false;
        for (int y = 0; y < button.height() && !signDrawn; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(button.constScanLine(y));
            signDrawn = std::any_of(row, row + button.width(),
                                    [](QRgb pixel) { return qRgb(0, 0, 0) == pixel; });
        }
        QVERIFY2(signDrawn, "a button of the window's frame is not drawn");
    }
    const int firstColumn = frame.titleRect().translated(*origin).right() + 1;
    for (int x = firstColumn; x <= bar.right(); ++x) {
        if (std::any_of(buttons.begin(), buttons.end(), [x](const QRect &button) {
                return x >= button.left() && x <= button.right();
            }))
            continue;
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            if (screen.pixel(x, y) != barColour)
                QFAIL(qPrintable(u"the title bar shows more than the window's buttons at %1, %2 "
                                 u"of %3.png"_s.arg(x)
                                     .arg(y)
                                     .arg(picture)));
        }
    }
}

// Moves and presses the pointer of the X display that SCRIPTLOTSE_POINTER_DISPLAY names, on which
// the compositor's output lies at the origin, pixel for pixel: `steps` are xdotool's commands.
void point(const QStringList &steps)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, qEnvironmentVariable("SCRIPTLOTSE_POINTER_DISPLAY"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(u"xdotool"_s, steps);
    QVERIFY2(
        QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, Patience),
        "xdotool did not finish");
    QCOMPARE(xdotool.exitCode(), 0);
}

QStringList at(QPoint point)
{
    return {QString::number(point.x()), QString::number(point.y())};
}

// The drag's source as the test drives it: a window of the test's own, or of another program as a
// file manager's is, whose drag's data comes through the compositor.
class SourceWindow
{
public:
    virtual ~SourceWindow() = default;
    // Shows the window (again, where the compositor now places it) and waits until it is drawn.
    virtual bool appear() = 0;
    virtual bool started() const = 0;
    virtual bool finished() const = 0;
    virtual Qt::DropAction result() const = 0;
};

class OwnSource : public SourceWindow
{
public:
    explicit OwnSource(const QString &file) : m_window(file) {}

    bool appear() override
    {
        m_window.hide();
        return showDrawn(&m_window);
    }
    bool started() const override { return m_window.started; }
    bool finished() const override { return m_window.finished; }
    Qt::DropAction result() const override { return m_window.result; }

private:
    DragSource m_window;
};

// drag_source beside the test, which says what it does line by line.
class OtherProgramSource : public SourceWindow
{
public:
    explicit OtherProgramSource(const QString &file) : m_file(file)
    {
        QObject::connect(&m_program, &QProcess::readyReadStandardOutput, [this] {
            while (m_program.canReadLine())
                m_lines.append(QString::fromLocal8Bit(m_program.readLine()).trimmed());
        });
    }
    ~OtherProgramSource() override { end(); }

    bool appear() override
    {
        end();
        m_lines.clear();
        m_program.start(QCoreApplication::applicationDirPath() + u"/drag_source"_s, {m_file});
        return QTest::qWaitFor(
                   [this] {
                       return m_lines.contains(u"shown"_s)
                              || m_program.state() == QProcess::NotRunning;
                   },
                   Patience)
               && m_lines.contains(u"shown"_s);
    }
    bool started() const override { return m_lines.contains(u"started"_s); }
    bool finished() const override { return !finishLine().isEmpty(); }
    Qt::DropAction result() const override
    {
        return Qt::DropAction(finishLine().section(u' ', 1).toInt());
    }

private:
    QString finishLine() const
    {
        const auto found = std::find_if(m_lines.begin(), m_lines.end(), [](const QString &line) {
            return line.startsWith(u"finished "_s);
        });
        return found == m_lines.end() ? QString() : *found;
    }

    void end()
    {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.kill();
        m_program.waitForFinished(Patience);
    }

    QString m_file;
    QProcess m_program;
    QStringList m_lines;
};

// Sends xdotool's commands (see point()) one step after another from the event loop, without
// waiting in between. A drag started under the pointer runs an event loop of its own until the
// drop, inside whatever wait the test is in, so the steps that lead to the drop cannot be sent
// from the test's own code. A step with a condition is sent again, with the number of times it
// was sent before, until the condition holds once it is sent.
class PointerWalk : public QObject
{
public:
    using Commands = std::function<QStringList(int sent)>;

    void add(const QStringList &commands)
    {
        m_steps.append({[commands](int) { return commands; }, {}});
    }
    void add(const Commands &commands, const std::function<bool()> &until)
    {
        m_steps.append({commands, until});
    }

    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, qEnvironmentVariable("SCRIPTLOTSE_POINTER_DISPLAY"));
        m_xdotool.setProcessEnvironment(environment);
        connect(&m_xdotool, &QProcess::finished, this, [this](int exitCode) {
            if (m_next >= m_steps.size())
                return;
            if (exitCode != 0) {
                stop(u"xdotool failed: "_s
                     + QString::fromLocal8Bit(m_xdotool.readAllStandardError()));
                return;
            }
            const Step &step = m_steps.at(m_next);
            ++m_sent;
            if (!step.until || step.until()) {
                ++m_next;
                m_sent = 0;
            }
            // From the event loop, where the program takes in what the compositor answered.
            QTimer::singleShot(0, this, &PointerWalk::send);
        });
        send();
    }

    // Sends nothing further, with `why` as the walk's failure.
    void stop(const QString &why)
    {
        if (isOver())
            return;
        failure = why;
        m_next = m_steps.size();
    }

    bool isOver() const
    {
        return m_next >= m_steps.size() && m_xdotool.state() == QProcess::NotRunning;
    }
    QString failure;

private:
    struct Step
    {
        Commands commands;
        std::function<bool()> until;
    };

    void send()
    {
        if (m_next < m_steps.size())
            m_xdotool.start(u"xdotool"_s, m_steps.at(m_next).commands(m_sent));
    }

    QList<Step> m_steps;
    qsizetype m_next = 0;
    int m_sent = 0;
    QProcess m_xdotool;
};

} // namespace

class WaylandWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsKeepTheirFixedFrame_data();
    void windowsKeepTheirFixedFrame();
    void frameAnswersThePointer();
    void aDroppedVideoIsTaken_data();
    void aDroppedVideoIsTaken();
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

    // Framed on the program's side, as weston leaves it to the program.
    QVERIFY2(!handle->frameMargins().isNull(), "the window has no frame of the program's side");
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowFullscreenButtonHint));
    QCOMPARE(handle->minimumSize(), handle->maximumSize());
    QCOMPARE(window->size(), handle->minimumSize());
    if (window != main)
        QCOMPARE(handle->transientParent(), main->windowHandle());
    QImage screen;
    photograph(picture, &screen);
    if (QTest::currentTestFailed())
        return;
    checkFrameShown(screen, handle, picture);
    if (QTest::currentTestFailed())
        return;

    // What a maximise button would ask for, and what the compositor's own means (a key, a
    // double click on the title, a window menu) may; the compositor answers with the state, and
    // the window keeps its size.
    const QSize designed = window->size();
    const EventCounter stateChanges(window, QEvent::WindowStateChange);
    handle->setWindowStates(handle->windowStates() | Qt::WindowMaximized);
    QVERIFY(QTest::qWaitFor([&stateChanges] { return stateChanges.count > 0; }, Patience));
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), designed);
    QCOMPARE(handle->size(), designed);
}

// The main window's frame under a pointer (a compositor with a seat; check-windows runs it on
// weston's X11 backend in a virtual display, and xdotool moves the pointer): a drag on the title
// bar moves the window with the pointer; a press on close let go over the window does
// nothing; a click on close asks the window system to close the window, which ends a program
// with its last window. Skips where there is no pointer to drive.
void WaylandWindowsTest::frameAnswersThePointer()
{
    if (qEnvironmentVariableIsEmpty("SCRIPTLOTSE_POINTER_DISPLAY"))
        QSKIP("Needs a compositor with a pointer that xdotool moves (tests/wayland/check-windows)");

    AppUnderTest app(settingsBytes(
        fileLinesWithValues(defaultsWith({{Setting::AviSynthCheck, SettingsToken::False},
                                          {Setting::ScriptForward, SettingsToken::False}}))));
    QWidget *main = app.mainWindow.get();
    QVERIFY(showDrawn(main));
    QWindow *handle = main->windowHandle();
    const FrameLayout frame(handle->size(), handle->type(), handle->flags(), false);
    QImage screen;
    photograph(u"pointer-before"_s, &screen);
    std::optional<QPoint> origin = findFrame(screen, frame);
    QVERIFY2(origin, "no title bar of the program's frame on the screen");
    const QPoint before = *origin;
    const EventCounter closes(main, QEvent::Close);

    // A press on close let go over the window's content: nothing, which the drag below, many
    // answers of the compositor later, shows.
    const FrameLayout::PlacedButton close = frame.buttons().first();
    QCOMPARE(close.button, FrameLayout::Button::Close);
    point(QStringList{u"mousemove"_s} + at(before + close.rect.center())
          + QStringList{u"mousedown"_s, u"1"_s, u"mousemove"_s}
          + at(before + frame.contentRect().center()) + QStringList{u"mouseup"_s, u"1"_s});

    // Held on the title bar. The compositor moves the window once the program has asked it to,
    // an answer to the press that may come after a few of the pointer's steps; so the pointer
    // goes on stepping, up and to the left, until the window follows. The pointer's picture lies
    // on the title bar then, and the frame is found by its bottom edge.
    const QPoint grip = before + frame.titleBar().center();
    point(QStringList{u"mousemove"_s} + at(grip) + QStringList{u"mousedown"_s, u"1"_s});
    int steps = 0;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     ++steps;
                     point(QStringList{u"mousemove"_s} + at(grip + QPoint(-steps, -steps)));
                     photograph(u"pointer-moved"_s, &screen);
                     origin = findFrameByBottom(screen, frame);
                     return steps >= 30 || (origin && *origin != before);
                 },
                 Patience),
             "the compositor did not answer");
    point({u"mouseup"_s, u"1"_s});
    QVERIFY2(origin, "the program's frame is not on the screen after the drag");
    QVERIFY2(origin->x() < before.x() && origin->y() < before.y(),
             "a drag on the title bar did not move the window");
    QVERIFY2(main->isVisible() && closes.count == 0,
             "a press on close let go elsewhere closed the window");

    point(QStringList{u"mousemove"_s} + at(*origin + close.rect.center())
          + QStringList{u"click"_s, u"1"_s});
    QVERIFY2(QTest::qWaitFor([main] { return main->isHidden(); }, Patience),
             "the close button did not close the window");
    // Once, and from the window system, as the compositor's own close comes: a close made by
    // the program itself hides the last window but does not end the program.
    QCOMPARE(closes.count, 1);
    QCOMPARE(closes.spontaneous, 1);
}

void WaylandWindowsTest::aDroppedVideoIsTaken_data()
{
    QTest::addColumn<bool>("fromOtherProgram");
    QTest::addColumn<QString>("target");
    // Where on it the video is let go, as a share of its width and height.
    QTest::addColumn<QPointF>("share");

    // The path box would take the file's address as text.
    QTest::newRow("on the path box") << false << u"videoPathEdit"_s << QPointF(0.5, 0.5);
    // Beside the box's title, where no control lies: the window takes it.
    QTest::newRow("on the window") << false << u"videoFileBox"_s << QPointF(0.9, 0.1);
    // Qt hands a drag of the program's own over as it is; another program's data comes through
    // the compositor.
    QTest::newRow("from another program") << true << u"videoPathEdit"_s << QPointF(0.5, 0.5);
}

// A video dragged from another window and let go over the main window, through the compositor
// as a drag from a file manager comes (check-windows runs it on weston's X11 backend in a
// virtual display, and xdotool moves the pointer): the path box shows the video's path, as the
// open dialog's choice would. Skips where there is no pointer to drive.
void WaylandWindowsTest::aDroppedVideoIsTaken()
{
    QFETCH(bool, fromOtherProgram);
    QFETCH(QString, target);
    QFETCH(QPointF, share);
    if (qEnvironmentVariableIsEmpty("SCRIPTLOTSE_POINTER_DISPLAY"))
        QSKIP("Needs a compositor with a pointer that xdotool moves (tests/wayland/check-windows)");

    AppUnderTest app(settingsBytes(
        fileLinesWithValues(defaultsWith({{Setting::AviSynthCheck, SettingsToken::False},
                                          {Setting::AutoStart, SettingsToken::False},
                                          {Setting::ScriptForward, SettingsToken::False}}))));
    const QString video = app.path(u"holiday film.avi"_s);
    QFile file(video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first bytes of an AVI file; the program goes by the path alone.
    QVERIFY(file.write(QByteArray("RIFF\4\0\0\0AVI ", 12)) == 12);
    file.close();

    // Out of the way of the pictures below.
    point(QStringList{u"mousemove"_s} + at(QPoint(1023, 767)));
    MainWindow *main = app.mainWindow.get();
    QVERIFY(showDrawn(main));
    QWindow *handle = main->windowHandle();
    const FrameLayout frame(handle->size(), handle->type(), handle->flags(), false);
    QImage screen;
    photograph(u"drop-before"_s, &screen);
    const std::optional<QPoint> origin = findFrame(screen, frame);
    QVERIFY2(origin, "no title bar of the program's frame on the screen");
    const QRect mainOnScreen(*origin, frame.surfaceSize());
    const QPoint content = *origin + frame.contentRect().topLeft();
    QWidget *over = main->findChild<QWidget *>(target);
    QVERIFY(over);
    const QRect targetOnScreen(content + over->mapTo(main, QPoint()), over->size());

    // The compositor places a new window where it likes; shown again until it lies beside the
    // main window, where the pointer presses on it alone.
    const std::unique_ptr<SourceWindow> source =
        fromOtherProgram ? std::unique_ptr<SourceWindow>(new OtherProgramSource(video))
                         : std::make_unique<OwnSource>(video);
    std::optional<QPoint> sourceOnScreen;
    for (int shown = 0; shown < 10 && !sourceOnScreen; ++shown) {
        QVERIFY2(source->appear(), "the drag's source did not show");
        photograph(u"drop-source"_s, &screen);
        sourceOnScreen = findRun(screen, DragSource::Size.width(),
                                 [](QRgb pixel) { return pixel == DragSource::Colour; });
        QVERIFY2(sourceOnScreen, "the drag's source is not on the screen");
        if (QRect(*sourceOnScreen, DragSource::Size).intersects(mainOnScreen))
            sourceOnScreen.reset();
    }
    QVERIFY2(sourceOnScreen, "the compositor placed the drag's source over the main window");

    // The window hears of each of the compositor's drag events before the control under the
    // pointer does.
    const EventCounter moves(handle, QEvent::DragMove);
    const QPoint from = *sourceOnScreen + QRect(QPoint(), DragSource::Size).center();
    const QPoint to = targetOnScreen.topLeft()
                      + QPoint(qRound(share.x() * (targetOnScreen.width() - 1)),
                               qRound(share.y() * (targetOnScreen.height() - 1)));
    PointerWalk walk;
    walk.add(QStringList{u"mousemove"_s} + at(from) + QStringList{u"mousedown"_s, u"1"_s});
    // The drag starts on the first move the program takes in with the button held.
    walk.add(
        [from](int sent) {
            return QStringList{u"mousemove"_s} + at(from + QPoint(2 + sent % 2, 0));
        },
        [&source] { return source->started(); });
    constexpr int Steps = 12;
    for (int step = 1; step <= Steps; ++step)
        walk.add(QStringList{u"mousemove"_s} + at(from + (to - from) * step / Steps));
    // Let go once the window has heard of the drag from the compositor twice: the enter, and a
    // move after the program's answer to it.
    walk.add([to](int sent) { return QStringList{u"mousemove"_s} + at(to + QPoint(sent % 2, 0)); },
             [&moves] { return moves.count >= 2; });
    walk.add({u"mouseup"_s, u"1"_s});
    // Should the compositor never end the drag, its event loop is left all the same.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, &walk, [&walk] {
        walk.stop(u"the drag did not reach its target"_s);
        QDrag::cancel();
    });
    giveUp.start(Patience);
    walk.start();
    QVERIFY2(
        QTest::qWaitFor([&] { return walk.isOver() && (source->finished() || !source->started()); },
                        Patience * 2),
        "the drag did not end");
    if (!walk.isOver() || !walk.failure.isEmpty())
        point({u"mouseup"_s, u"1"_s});
    QVERIFY2(walk.failure.isEmpty(), qPrintable(walk.failure));
    QVERIFY2(source->started(), "no drag started on the source");

    // The main window as the user sees it after the drop, the video's path in its box.
    photograph(u"drop-taken-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'),
               &screen);
    QCOMPARE(main->videoPathEdit->text(), video);
    QCOMPARE(source->result(), Qt::CopyAction);
}

QTEST_MAIN(WaylandWindowsTest)
#include "tst_waylandwindows.moc"

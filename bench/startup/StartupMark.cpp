/*
 * Reports clock and memory figures when a window's first paint has run, using one event filter
 * class for two events. The start's mark either ends the run or, when an opening is stored, arms a
 * second filter and calls it. That filter's mark then ends the run.
 */
#include "StartupMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

std::function<void()> opening;

long long nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void writeMark(const char *name)
{
    const long long wall = nanoseconds(CLOCK_MONOTONIC);
    const long long cpu = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    char line[128];
    const int length =
        std::snprintf(line, sizeof line, "%s %lld %lld %ld\n", name, wall, cpu, usage.ru_maxrss);
    // Unbuffered, so the line is already out when _exit skips the flushing of stdio; a short write
    // counts as a failure.
    const bool written = length > 0 && write(STDOUT_FILENO, line, size_t(length)) == length;
    if (!written)
        _exit(3);
}

void finish()
{
    if (qEnvironmentVariableIsSet("STARTUP_MARK_ENDS_PROCESS"))
        _exit(0);
    QCoreApplication::quit();
}

// Queues `mark` at the first paint event of a window that `isTheWindow` accepts. The window and
// its children are painted into the backing store and flushed in one go; a call queued at the
// window's own paint runs after that.
class FirstFrame : public QObject
{
public:
    FirstFrame(QObject *watched, std::function<bool(QObject *)> isTheWindow, void (*mark)())
        : QObject(watched), m_isTheWindow(std::move(isTheWindow)), m_mark(mark)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_isTheWindow(watched)) {
            // The parent is the watched object; removing the filter at the first match keeps later
            // paints from queuing a second mark.
            parent()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), m_mark, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(QObject *)> m_isTheWindow;
    void (*m_mark)();
};

void markOpening()
{
    // Switches collection off before the mark is written, so that its formatting and output are
    // not counted.
    CALLGRIND_TOGGLE_COLLECT;
    writeMark("opening-mark");
    finish();
}

void startOpening(QWidget *mainWindow)
{
    // Installed on the application before the call, since `opening` may block in a dialog's own
    // event loop, where the queued mark then runs.
    new FirstFrame(
        QCoreApplication::instance(),
        [mainWindow](QObject *watched) {
            return watched != mainWindow && watched->isWidgetType()
                   && static_cast<QWidget *>(watched)->isWindow();
        },
        &markOpening);
    CALLGRIND_TOGGLE_COLLECT;
    opening();
}

} // namespace

void markStartupAtFirstFrame(QWidget *window)
{
    // Static, so that the lambda below can use it without a capture and still convert to a plain
    // function pointer.
    static QWidget *mainWindow = window;
    new FirstFrame(
        window, [window](QObject *watched) { return watched == window; },
        [] {
            writeMark("startup-mark");
            if (opening)
                startOpening(mainWindow);
            else
                finish();
        });
}

void measureOpening(std::function<void()> open)
{
    // Must be set before the start's mark runs, which otherwise finishes the process.
    opening = std::move(open);
}

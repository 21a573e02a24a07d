#include "StartupMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

namespace {

long long nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void markStartupEvent()
{
    const long long wall = nanoseconds(CLOCK_MONOTONIC);
    const long long cpu = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    char line[128];
    const int length = std::snprintf(line, sizeof line, "startup-mark %lld %lld %ld\n", wall, cpu,
                                     usage.ru_maxrss);
    const bool written = length > 0 && write(STDOUT_FILENO, line, size_t(length)) == length;
    if (!written)
        _exit(3);
    if (qEnvironmentVariableIsSet("STARTUP_MARK_ENDS_PROCESS"))
        _exit(0);
    QCoreApplication::quit();
}

// Waits for the window's first paint event. The window and its children are painted into the
// backing store and flushed in one go; a call queued at the window's own paint runs after that.
class FirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &markStartupEvent,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void markStartupAtFirstFrame(QWidget *window)
{
    window->installEventFilter(new FirstFrame(window));
}

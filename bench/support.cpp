// The in-process benchmarks' shared session, waits and clocks.
#include "support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include "ui/look.h"

#include "app/game.h"

namespace gx::bench {

Session::Session()
{
    // The context is built from the shell, so the shell can only be given it here, once both
    // exist.
    shell.setContext(context);
}

void setUpApplication()
{
    prepareApplication();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    // Coarse on purpose: the poll must not be what the figures measure.
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The loop is the receiver, so a timeout still pending when done() wins lapses with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    // Asked afresh, so a condition met just as the time ran out still counts as success.
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Microseconds become fractions: 2 s and 500000 us give 2.5.
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Only differences between two calls mean anything; setting the wall clock doesn't disturb
    // them.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace gx::bench

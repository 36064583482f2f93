// The toolkit's floor: a bare Qt Widgets program that shows one label, measured like the game.
// With "idle <rounds> <seconds>" it shows the label and prints what it costs while it idles,
// as the game's waiting windows do ("wait bare <wake-ups per s> <percent of one core> <of them
// the main thread's>"); with "idle <rounds> <seconds> edit" a text box in focus instead, whose
// cursor blinks ("wait bare-edit …").
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "probe.h"

namespace {

double nowSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// CPU seconds and wake-ups, taken as the game's benchmarks take them.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

long wakeUps(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_nvcsw;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QLabel label(QStringLiteral("Gallivex"));
    if (idle) {
        const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
        const int ms = (argc > 3 ? std::atoi(argv[3]) : 5) * 1000;
        const bool edit = argc > 4 && std::strcmp(argv[4], "edit") == 0;
        QLineEdit box;
        if (edit) {
            box.show();
            box.activateWindow();
            box.setFocus();
        } else {
            label.show();
        }
        runFor(300);
        for (int r = 0; r < rounds; ++r) {
            const double c0 = cpuSeconds(), t0 = nowSeconds();
            const long w0 = wakeUps(), m0 = wakeUps(RUSAGE_THREAD);
            runFor(ms);
            const double elapsed = nowSeconds() - t0;
            std::printf("wait %s %.3f %.4f %.3f\n", edit ? "bare-edit" : "bare", (wakeUps() - w0) / elapsed,
                        (cpuSeconds() - c0) / elapsed * 100.0, (wakeUps(RUSAGE_THREAD) - m0) / elapsed);
            std::fflush(stdout);
        }
        return 0;
    }
    gx::bench::onFirstPaint(&label, [] {
        gx::bench::printMemory("painted");
        gx::bench::finish();
    });
    label.show();
    return app.exec();
}

// How true the race window's ticks keep to their intervals: 1000 ms first, then 400, 300 or
// 200 ms by speed. The runner keeps every core busy meanwhile. Arguments: races per speed,
// and "reference" for the floor: a bare precise QTimer run the same way, no window, which
// keeps its schedule and is told its new interval once.
//
// Prints "tick <speed> <nominal ms> <actual ms>" for every interval and "work <ms>" for the
// tick's own handler.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support.h"
#include "rules/racecard.h"
#include "state/statefiles.h"
#include "windows/frmRennen.h"

using namespace gx;
using namespace gx::bench;

namespace {

const int interval[4] = {0, 400, 300, 200};
// Ticks in a race, as the rules make them on average.
constexpr int ticksPerRace = 30;

void reference(int races)
{
    for (int speed = 1; speed <= 3; ++speed) {
        for (int r = 0; r < races; ++r) {
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            std::vector<double> at;
            QEventLoop loop;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                at.push_back(nowMs());
                if (at.size() == 1)
                    timer.setInterval(interval[speed]);
                if (at.size() == ticksPerRace)
                    loop.quit();
            });
            const double t0 = nowMs();
            timer.start(1000);
            loop.exec();
            for (size_t k = 0; k < at.size(); ++k)
                std::printf("tick %d %d %.3f\n", speed, k == 0 ? 1000 : interval[speed],
                            at[k] - (k == 0 ? t0 : at[k - 1]));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int races = argc > 1 ? std::atoi(argv[1]) : 1;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (argc > 2 && std::strcmp(argv[2], "reference") == 0) {
        reference(races);
        std::fflush(stdout);
        return 0;
    }
    setUpApplication();
    Session s;

    for (int speed = 1; speed <= 3; ++speed) {
        for (int r = 0; r < races; ++r) {
            state::writeSpeed(speed);
            state::writeVenue(1 + r % 7);
            state::writeRaceCard(raceCard(1 + (speed + r) % 3));
            frmRennen* w = s.shell.open<frmRennen>();

            // The stamp goes first, before the window's own handler, so each interval is
            // measured from the moment the tick fell due.
            std::vector<double> begun, ended;
            QEventLoop loop;
            QObject::disconnect(w->tmrRenner, &GameTimer::timeout, w, &frmRennen::tmrRenner_Timer);
            QObject::connect(w->tmrRenner, &GameTimer::timeout, [&] { begun.push_back(nowMs()); });
            QObject::connect(w->tmrRenner, &GameTimer::timeout, w, &frmRennen::tmrRenner_Timer);
            QObject::connect(w->tmrRenner, &GameTimer::timeout, [&] {
                ended.push_back(nowMs());
                if (w->race.over)
                    loop.quit();
            });
            // The first second counts from here: the window's building is not the timer's doing.
            const double t0 = nowMs();
            w->tmrRenner->start();
            loop.exec();

            for (size_t k = 0; k < begun.size(); ++k) {
                const double from = k == 0 ? t0 : begun[k - 1];
                std::printf("tick %d %d %.3f\n", speed, k == 0 ? 1000 : interval[speed], begun[k] - from);
                std::printf("work %.3f\n", ended[k] - begun[k]);
            }
            w->tmrSchlusszeit->stop();
            w->close();
            runFor(50);
        }
    }
    std::fflush(stdout);
    return 0;
}

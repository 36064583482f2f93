// CPU of the betting window while it waits for a human player, against the same process idle
// with no window. Arguments: rounds, seconds per measurement.
//
// Prints per round "idle_pct", "timers_pct" (two bare game timers of 2 and 50 ms that do
// nothing: the toolkit's cost of waking up), "window_pct" (percent of one core), "pleite_per_s"
// and "zaehler_per_s" (passes of the window's two timers); then "pass_us", the state-file work
// of one 2 ms pass timed alone, and "files_ok" (1 when the files hold what the game says).
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support.h"
#include "rules/racecard.h"
#include "state/statefiles.h"
#include "ui/gametimer.h"
#include "windows/frmHaupt.h"

using namespace gx;
using namespace gx::bench;

namespace {

// Percent of one core this process used over ms of running its event loop.
double cpuPercentOver(int ms)
{
    const double c0 = cpuSeconds(), t0 = nowMs();
    runFor(ms);
    return (cpuSeconds() - c0) / ((nowMs() - t0) / 1000.0) * 100.0;
}

RaceCard shownCard(const frmHaupt& w)
{
    RaceCard card;
    for (int k = 1; k <= 10; ++k)
        card[k - 1] = w.optHorse[k]->text().toStdString();
    return card;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setUpApplication();
    Session s;

    // A game of one human player against three computer players, all with money.
    state::writeStartValues();
    state::writeHumanCount(1);
    state::writeNames({"Human 1", "Computer 1", "Computer 2", "Computer 3"});
    state::writeMoney({5000, 5000, 5000, 5000});
    state::writeVenue(2);
    state::emptyAllBetSlots();

    bool filesOk = true;
    for (int r = 0; r < rounds; ++r) {
        std::printf("idle_pct %.4f\n", cpuPercentOver(seconds * 1000));
        {
            QObject owner;
            GameTimer check(&owner, 2, true), step(&owner, 50, true);
            QObject::connect(&check, &GameTimer::timeout, [] {});
            QObject::connect(&step, &GameTimer::timeout, [] {});
            std::printf("timers_pct %.4f\n", cpuPercentOver(seconds * 1000));
        }

        frmHaupt* w = s.shell.open<frmHaupt>();
        // Waiting for player 1: the race card is drawn and the turn-order step is running.
        if (!waitFor([&] { return !w->optHorse[1]->text().isEmpty() && w->tmrPlayerZaehler->isActive(); },
                     5000)) {
            std::fprintf(stderr, "bench_waiting: the betting window did not come to wait\n");
            return 1;
        }
        runFor(200);
        int pleite = 0, zaehler = 0;
        QObject::connect(w->tmrPlayerPleite, &GameTimer::timeout, [&] { ++pleite; });
        QObject::connect(w->tmrPlayerZaehler, &GameTimer::timeout, [&] { ++zaehler; });
        const double t0 = nowMs();
        std::printf("window_pct %.4f\n", cpuPercentOver(seconds * 1000));
        const double elapsed = (nowMs() - t0) / 1000.0;
        std::printf("pleite_per_s %.1f\nzaehler_per_s %.1f\n", pleite / elapsed, zaehler / elapsed);

        // The waiting wrote what the game says: the race card shown, nobody marked bankrupt.
        filesOk = filesOk && state::readRaceCard() == shownCard(*w)
                  && state::readBankruptFlags() == state::Flags{0, 0, 0, 0};
        w->close();
        runFor(100);
    }
    // What the 2 ms pass does with the files while it waits: read the flags, write them back.
    constexpr int passes = 5000;
    const double t0 = nowMs();
    for (int i = 0; i < passes; ++i)
        state::writeBankruptFlags(state::readBankruptFlags());
    std::printf("pass_us %.3f\n", (nowMs() - t0) * 1000.0 / passes);
    std::printf("files_ok %d\n", filesOk ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

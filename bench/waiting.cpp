// What each window that waits for a player costs while it waits: wake-ups a second and CPU.
// Arguments: rounds, seconds per measurement.
//
// Prints per round and window (and box) "wait <window> <wake-ups per s> <percent of one core>", a
// wake-up being one voluntary context switch of any of the process's threads (it went to
// sleep, so something woke it); for the betting window also "pleite_per_s" and
// "zaehler_per_s" (passes of its two timers while it waited) and "files_ok" (1 when the files
// hold what the game says). Then "timers_pct" and "timers_wakeups", two bare running game
// timers of 2 and 50 ms that do nothing, and "pass_us", one bankrupt pass's state-file work.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support.h"
#include "rules/racecard.h"
#include "state/statefiles.h"
#include "ui/clockrandom.h"
#include "ui/gametimer.h"
#include "ui/messages.h"
#include "ui/shell.h"
#include "windows/frmHaupt.h"
#include "windows/frmHelp.h"
#include "windows/frmHighScore.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmRennergebnisse.h"
#include "windows/frmSelectingNames.h"
#include "windows/frmStart.h"

using namespace gx;
using namespace gx::bench;

namespace {

long wakeUps(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_nvcsw;
}

struct Cost {
    double wakeUpsPerS = 0, cpuPct = 0, mainWakeUpsPerS = 0;
};

// What the process costs over ms of running its event loop (or of `wait`, which must run it).
Cost costOver(int ms, const std::function<void(int)>& wait = runFor)
{
    const double c0 = cpuSeconds(), t0 = nowMs();
    const long w0 = wakeUps(), m0 = wakeUps(RUSAGE_THREAD);
    wait(ms);
    const long w1 = wakeUps(), m1 = wakeUps(RUSAGE_THREAD);
    const double seconds = (nowMs() - t0) / 1000.0;
    return {(w1 - w0) / seconds, (cpuSeconds() - c0) / seconds * 100.0, (m1 - m0) / seconds};
}

void print(const char* window, Cost c)
{
    std::printf("wait %s %.3f %.4f %.3f\n", window, c.wakeUpsPerS, c.cpuPct, c.mainWakeUpsPerS);
    std::fflush(stdout);
}

RaceCard shownCard(const frmHaupt& w)
{
    RaceCard card;
    for (int k = 1; k <= 10; ++k)
        card[k - 1] = w.optHorse[k]->text().toStdString();
    return card;
}

// A game of one human player against three computer players, all with money, the venue drawn.
void writeGameUnderWay()
{
    state::writeHumanCount(1);
    state::writeNames({"Human 1", "Computer 1", "Computer 2", "Computer 3"});
    state::writeMoney({5000, 5000, 5000, 5000});
    state::writeVenue(2);
    state::emptyAllBetSlots();
}

template <class W> W* settled(W* window, const std::function<bool()>& ready, const char* what)
{
    if (!window || !waitFor(ready, 5000)) {
        std::fprintf(stderr, "bench_waiting: %s did not come to wait\n", what);
        std::exit(1);
    }
    // The first paint, the window manager's answer and any one-off step are done with.
    runFor(300);
    return window;
}

// Answers every box at once, as the session's boxes do, but for the one being measured: that
// one is a real box, measured while it waits for the player and then answered (a question No).
class WaitingMessages : public Messages {
public:
    void info(const QString& text, const QString& title = QString()) override
    {
        if (text == measuring)
            real(text, [&] { real_.info(text, title); });
    }
    bool ask(const QString& text) override
    {
        if (text == measuring)
            real(text, [&] { real_.ask(text); });
        return false;
    }
    QString measuring; // the text of the box to measure
    int ms = 0;
    std::optional<Cost> cost;
    std::function<void()> measured; // once it has been measured and answered

private:
    void real(const QString&, const std::function<void()>& show)
    {
        measuring.clear();
        QTimer::singleShot(300, [this] {
            cost = costOver(ms);
            if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                open->done(open->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok);
        });
        show();
        if (measured)
            measured();
    }
    BoxMessages real_;
};

// The game's services with those boxes.
struct BoxSession {
    BoxSession() { shell.setContext(context); }
    ClockRandom random;
    WaitingMessages messages;
    Shell shell;
    Context context{shell, messages, random};
};

// A box that a timer pass of the betting window opens, measured while it waits: the window is
// opened on these files, `start` sets the pass going, and the box with this text is measured.
void measureTimerBox(const char* name, const QString& text, const std::function<void()>& files,
                     const std::function<void(frmHaupt*)>& start, int ms)
{
    BoxSession b;
    files();
    b.messages.measuring = text;
    b.messages.ms = ms;
    // No poll meanwhile: the box is measured in the event loop it runs, which must hold
    // nothing but the game's own timers.
    QEventLoop loop;
    b.messages.measured = [&] { loop.quit(); };
    QTimer::singleShot(ms + 10000, &loop, &QEventLoop::quit);
    frmHaupt* w = b.shell.open<frmHaupt>();
    QTimer::singleShot(300, w, [&start, w] { start(w); });
    loop.exec();
    if (!b.messages.cost) {
        std::fprintf(stderr, "bench_waiting: no box \"%s\" came\n", text.toLocal8Bit().constData());
        std::exit(1);
    }
    print(name, *b.messages.cost);
    b.shell.exitGame();
    runFor(200);
}

// One window that waits, measured from its opening in the state the game leaves it in.
void measure(const char* name, const std::function<QWidget*()>& open, int ms)
{
    QPointer<QWidget> w = open();
    print(name, costOver(ms));
    if (w)
        w->close();
    runFor(200);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    const int ms = seconds * 1000;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setUpApplication();
    Session s;
    state::writeStartValues();

    bool filesOk = true;
    for (int r = 0; r < rounds; ++r) {
        measure(
            "start",
            [&] {
                return settled(
                    s.shell.open<frmStart>(), [] { return true; }, "start");
            },
            ms);
        measure(
            "idle",
            [&] {
                return settled(
                    s.shell.open<frmLeer>(), [] { return true; }, "idle");
            },
            ms);
        measure(
            "names",
            [&] {
                state::writeHumanCount(2);
                auto* w = s.shell.open<frmSelectingNames>();
                return settled(
                    w, [w] { return !w->txtName[4]->text().isEmpty(); }, "names");
            },
            ms);
        writeGameUnderWay();
        measure(
            "next-race",
            [&] {
                auto* w = s.shell.open<frmNextRace>();
                return settled(
                    w, [w] { return !w->txtNextRace->text().isEmpty(); }, "next race");
            },
            ms);
        writeGameUnderWay();

        // The betting window as it opens for player 1, then with the stake box in focus.
        frmHaupt* betting = nullptr;
        const auto openBetting = [&] {
            betting = s.shell.open<frmHaupt>();
            return settled(
                betting, [&] { return !betting->optHorse[1]->text().isEmpty(); }, "betting");
        };
        int pleite = 0, zaehler = 0;
        measure(
            "betting",
            [&] {
                QWidget* w = openBetting();
                QObject::connect(betting->tmrPlayerPleite, &GameTimer::timeout, [&] { ++pleite; });
                QObject::connect(betting->tmrPlayerZaehler, &GameTimer::timeout, [&] { ++zaehler; });
                return w;
            },
            ms);
        std::printf("pleite_per_s %.1f\nzaehler_per_s %.1f\n", pleite * 1000.0 / ms, zaehler * 1000.0 / ms);
        measure(
            "betting-stake",
            [&] {
                QWidget* w = openBetting();
                betting->activateWindow();
                betting->txtEinsatz->setFocus();
                runFor(300);
                // The waiting wrote what the game says: the race card shown, nobody marked bankrupt.
                filesOk = filesOk && state::readRaceCard() == shownCard(*betting)
                          && state::readBankruptFlags() == BankruptFlags{0, 0, 0, 0};
                return w;
            },
            ms);

        // A box over the betting window: "Game Paused", closed once measured.
        {
            QPointer<QWidget> w = openBetting();
            Cost box;
            QTimer::singleShot(300, [&] {
                box = costOver(ms);
                if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    open->done(QMessageBox::Ok);
            });
            BoxMessages().info(QStringLiteral("    -Game Paused-    "));
            print("box", box);
            if (w)
                w->close();
            runFor(200);
        }

        // The boxes a timer pass of the betting window opens: a computer player's bet and a
        // bankrupt second human (each after the first human's "Placing Finished"), the quit
        // question when every human is bankrupt, and the last one when nobody has money left.
        const auto game = [](int humans, Money money) {
            return [=] {
                state::writeHumanCount(humans);
                state::writeNames({"Human 1", "Human 2", "Computer 1", "Computer 2"});
                state::writeMoney(money);
                state::writeVenue(2);
                state::writeBankruptFlags({0, 0, 0, 0});
                state::emptyAllBetSlots();
            };
        };
        const auto nothing = [](frmHaupt*) {};
        measureTimerBox(
            "box-bets", QStringLiteral("Player Two bets..."), game(1, {5000, 5000, 5000, 5000}),
            [](frmHaupt* w) { w->cmdReady->click(); }, ms);
        measureTimerBox(
            "box-bankrupt", QStringLiteral("Player Tow has no money !"), game(2, {5000, 0, 5000, 5000}),
            [](frmHaupt* w) { w->cmdReady->click(); }, ms);
        measureTimerBox("box-quit", QStringLiteral("All human Players have no money. Do you want to quit now?"),
                        game(1, {0, 5000, 5000, 5000}), nothing, ms);
        measureTimerBox("box-goodbye", QStringLiteral("All Players have no money. Good Bye !"), game(1, {0, 0, 0, 0}),
                        nothing, ms);
        state::writeStartValues();

        measure(
            "results",
            [&] {
                state::writeFinishingOrder(raceCard(1));
                state::writeBetSlot(1, 1, Bet{1, "E.T.", 1, 1, 100});
                auto* w = s.shell.open<frmRennergebnisse>();
                return settled(
                    w, [w] { return !w->lblKontoPlayer[1]->text().isEmpty(); }, "results");
            },
            ms);
        measure(
            "highscore",
            [&] {
                auto* w = s.shell.open<frmHighScore>();
                return settled(
                    w, [w] { return !w->tmrStandLaden->isActive(); }, "high score");
            },
            ms);
        measure(
            "help",
            [&] {
                return settled(
                    s.shell.open<frmHelp>(), [] { return true; }, "help");
            },
            ms);
    }

    // What the betting window's timers cost when they run, doing nothing but waking up.
    {
        QObject owner;
        GameTimer check(&owner, 2, true), step(&owner, 50, true);
        QObject::connect(&check, &GameTimer::timeout, [] {});
        QObject::connect(&step, &GameTimer::timeout, [] {});
        const Cost timers = costOver(ms);
        std::printf("timers_pct %.4f\ntimers_wakeups %.1f\n", timers.cpuPct, timers.wakeUpsPerS);
    }
    // What one bankrupt pass does with the files: read the flags, write them back.
    constexpr int passes = 5000;
    const double t0 = nowMs();
    for (int i = 0; i < passes; ++i)
        state::writeBankruptFlags(state::readBankruptFlags());
    std::printf("pass_us %.3f\n", (nowMs() - t0) * 1000.0 / passes);
    std::printf("files_ok %d\n", filesOk ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

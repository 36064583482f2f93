// Memory over one whole race cycle, driven in-process with the real windows and the real timers:
// start window, idle, new game, next race, betting with computer players, race at Fast, results,
// and the next race window, whose first paint ends the program.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "probe.h"
#include "support.h"
#include "windows/frmHaupt.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"
#include "windows/frmSelectingNames.h"
#include "windows/frmStart.h"

using namespace gx;
using namespace gx::bench;

namespace {

// A step that did not come about ends the run: its figure would be of some other cycle.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_cycle: %s\n", what);
    std::exit(1);
}

// One thing the player does, once what it waits for holds.
struct Step {
    const char* what; // what is waited for, said when it never comes
    std::function<bool()> ready;
    std::function<void()> act;
    int timeoutMs = 5000;
};

// Plays the steps from the program's own event loop, as a player's clicks come, never from a
// nested loop: a window closed by a step is deleted as in the game (a window closed within a
// nested loop stays alive until that loop's caller returns to the event loop, and its backing
// store with it).
class Player : public QObject {
public:
    explicit Player(std::vector<Step> steps) : steps_(std::move(steps))
    {
        // Coarse on purpose: the poll must not be what the figures measure.
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, &Player::tick);
        poll_.start();
        clock_.start();
    }

private:
    void tick()
    {
        if (next_ == steps_.size())
            return;
        const Step& step = steps_[next_];
        if (!step.ready()) {
            if (clock_.elapsed() > step.timeoutMs)
                fail(step.what);
            return;
        }
        ++next_;
        clock_.restart();
        step.act();
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    QTimer poll_;
    QElapsedTimer clock_;
};

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    setUpApplication();
    Session s;
    QElapsedTimer since;
    auto after = [&](int ms) { return [&since, ms] { return since.elapsed() >= ms; }; };

    s.shell.open<frmStart>();
    since.start();
    Player player({
        {"the start window", after(300),
         [&] {
             printMemory("start");
             s.shell.find<frmStart>()->Command1->click();
             since.restart();
         }},
        {"the idle window", [&] { return since.elapsed() >= 500 && s.shell.find<frmLeer>(); },
         [&] {
             printMemory("idle");
             frmLeer* idle = s.shell.find<frmLeer>();
             idle->menu->mnuFast->trigger();
             idle->menu->mnuNewGame->trigger();
         }},
        {"the player count dialog", [&] { return s.shell.find<frmHowManyPlayers>(); },
         [&] { s.shell.find<frmHowManyPlayers>()->cmdPL[1]->click(); }},
        {"the default names",
         [&] {
             const frmSelectingNames* names = s.shell.find<frmSelectingNames>();
             return names && !names->txtName[4]->text().isEmpty();
         },
         [&] { s.shell.find<frmSelectingNames>()->Command1->click(); }},
        {"the venue drawn",
         [&] {
             const frmNextRace* next = s.shell.find<frmNextRace>();
             return next && !next->txtNextRace->text().isEmpty();
         },
         [&] { s.shell.find<frmNextRace>()->cmdOK->click(); }},
        // Player 1 bets once and is done; players 2 to 4 are the computer's.
        {"the race card",
         [&] {
             const frmHaupt* betting = s.shell.find<frmHaupt>();
             return betting && !betting->optHorse[1]->text().isEmpty();
         },
         [&] {
             frmHaupt* betting = s.shell.find<frmHaupt>();
             betting->optHorse[3]->click();
             betting->optKind[0]->click();
             betting->txtEinsatz->setText(QStringLiteral("100"));
             betting->cmdPlaceHorse->click();
             if (betting->lblPlacing[1]->text().isEmpty())
                 fail("the bet was refused");
             printMemory("betting");
             betting->cmdReady->click();
         }},
        {"the computer players' bets", [&] { return s.shell.find<frmRennen>(); }, [] {}, 10000},
        {"the race's end", [&] { return s.shell.find<frmRennergebnisse>(); }, [] { printMemory("race"); }, 60000},
        {"the settlement", [&] { return !s.shell.find<frmRennergebnisse>()->lblKontoPlayer[1]->text().isEmpty(); },
         [&] {
             printMemory("results");
             s.shell.find<frmRennergebnisse>()->cmdGoToNextRace->click();
             frmNextRace* again = s.shell.find<frmNextRace>();
             if (!again)
                 fail("the next race window after the results did not open");
             onFirstPaint(again, [&] {
                 printMemory("next-race");
                 std::printf("boxes %d\n", s.messages.boxes);
                 finish();
             });
         }},
    });
    return app.exec();
}

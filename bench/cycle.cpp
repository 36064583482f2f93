// Memory over one whole race cycle, driven in-process with the real windows and the real timers:
// start window, idle, new game, next race, betting with computer players, race at Fast, results,
// and the next race window, whose first paint ends the program.
#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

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
template <class T> T* expect(T* window, const char* what)
{
    if (!window) {
        std::fprintf(stderr, "bench_cycle: %s did not open\n", what);
        std::exit(1);
    }
    return window;
}

void expectThat(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_cycle: %s\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    setUpApplication();
    Session s;

    frmStart* start = s.shell.open<frmStart>();
    runFor(300);
    printMemory("start");
    start->Command1->click();

    frmLeer* idle = expect(s.shell.find<frmLeer>(), "the idle window");
    runFor(500);
    printMemory("idle");
    idle->menu->mnuFast->trigger();
    idle->menu->mnuNewGame->trigger();

    frmHowManyPlayers* count = expect(s.shell.find<frmHowManyPlayers>(), "the player count dialog");
    count->cmdPL[1]->click();
    frmSelectingNames* names = expect(s.shell.find<frmSelectingNames>(), "the names dialog");
    expectThat(waitFor([&] { return !names->txtName[4]->text().isEmpty(); }, 5000), "no default names");
    names->Command1->click();

    frmNextRace* next = expect(s.shell.find<frmNextRace>(), "the next race window");
    expectThat(waitFor([&] { return !next->txtNextRace->text().isEmpty(); }, 5000), "no venue drawn");
    next->cmdOK->click();

    // Player 1 bets once and is done; players 2 to 4 are the computer's.
    QPointer<frmHaupt> betting = expect(s.shell.find<frmHaupt>(), "the betting window");
    expectThat(waitFor([&] { return !betting->optHorse[1]->text().isEmpty(); }, 5000), "no race card");
    betting->optHorse[3]->click();
    betting->optKind[0]->click();
    betting->txtEinsatz->setText(QStringLiteral("100"));
    betting->cmdPlaceHorse->click();
    expectThat(!betting->lblPlacing[1]->text().isEmpty(), "the bet was refused");
    printMemory("betting");
    betting->cmdReady->click();

    expectThat(waitFor([&] { return s.shell.find<frmRennen>() != nullptr; }, 10000),
               "the computer players did not bet");
    expectThat(waitFor([&] { return s.shell.find<frmRennergebnisse>() != nullptr; }, 60000),
               "the race did not end");
    printMemory("race");
    frmRennergebnisse* results = s.shell.find<frmRennergebnisse>();
    expectThat(waitFor([&] { return !results->lblKontoPlayer[1]->text().isEmpty(); }, 5000),
               "the bets were not settled");
    printMemory("results");
    results->cmdGoToNextRace->click();

    frmNextRace* again = expect(s.shell.find<frmNextRace>(), "the next race window after the results");
    onFirstPaint(again, [&] {
        printMemory("next-race");
        std::printf("boxes %d\n", s.messages.boxes);
        finish();
    });
    return app.exec();
}

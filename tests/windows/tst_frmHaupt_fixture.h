// The betting window's tests share this: the files earlier windows leave, and opening the window.
#pragma once

#include <QByteArray>
#include <QString>

#include "rules/payout.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "windows/frmHaupt.h"

namespace gx::test {

// The state files as the next race window leaves them before the betting window opens.
struct BettingFiles {
    Money money{5000, 5000, 5000, 5000};
    state::Names names{"Anna", "Bert", "Carl", "Dora"};
    int humans = 1;
    int venue = 1;
    BankruptFlags flags{0, 0, 0, 0};
};

inline void writeBettingFiles(const BettingFiles& game)
{
    state::writeSpeed(2);
    state::writeChoosingMode(0);
    state::writeMoney(game.money);
    state::writeHumanCount(game.humans);
    state::writeVenue(game.venue);
    state::writeNames(game.names);
    state::writeBankruptFlags(game.flags);
    state::emptyAllBetSlots();
}

// Opens the betting window and runs its race card step with this card drawn.
inline frmHaupt* openBetting(GameFixture& f, int card = 1)
{
    f.random.pushDraw(card, 3);
    frmHaupt* w = f.shell.open<frmHaupt>();
    w->tmrOrt_Timer();
    return w;
}

// Scripts the computer bet: start number, kind 1 Win / 2 "1 - 3" / 3 "1 - 5", stake 1 100 / 2 300 / 3 500.
inline void scriptComputerBet(ScriptedRandom& random, int startNumber, int kind, int stake)
{
    random.pushDraw(startNumber, 10);
    random.pushDraw(kind, 3);
    random.pushDraw(stake, 3);
}

inline QByteArray flagBytes(int p1, int p2, int p3, int p4)
{
    return numberFile({p1, p2, p3, p4});
}

// Chooses start number, bet kind (index into betKinds) and stake, as the player would.
inline void enterBet(frmHaupt* w, int startNumber, int kind, const QString& stake)
{
    w->optHorse[startNumber]->setChecked(true);
    w->optKind[kind]->setChecked(true);
    w->txtEinsatz->setText(stake);
}

} // namespace gx::test

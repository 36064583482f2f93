// frmRennergebnisse: the results window, which settles every bet against the finishing order.
#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"
#include "rules/payout.h"
#include "ui/gametimer.h"

namespace gx {

class frmRennergebnisse : public GameWindow {
    Q_OBJECT
public:
    explicit frmRennergebnisse(Context& context);

    std::array<QLabel*, 11> lblErgebnis{};   // by place 1 to 10; index 0 unused
    std::array<QLabel*, 5> lblpmPlayer{};    // gain or loss, players 1 to 4; index 0 unused
    std::array<QLabel*, 5> lblKontoPlayer{}; // new money, players 1 to 4; index 0 unused
    QPushButton* cmdGoToNextRace;
    GameTimer* tmrGewinneAusrechnen;

public slots:
    void tmrGewinneAusrechnen_Timer();
    void cmdGoToNextRace_Click();

public:
    void AlleWettenAufNullSetzen();

private:
    void Form_Load();
    void settleRace();
    // Tells a screen reader the order and what each player won or lost.
    void sayResults();

    Money oldMoney_{};
    Money money_{};
    FinishingOrder order_;
    BetSlots slots_;
    bool settled_ = false;
};

} // namespace gx

// frmHaupt: the betting window, where the race card is drawn and the four players bet in turn.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "gamemenu.h"
#include "ui/gamewindow.h"
#include "rules/bets.h"
#include "rules/payout.h"
#include "rules/racecard.h"
#include "rules/turns.h"
#include "state/statefiles.h"
#include "ui/gametimer.h"
#include "ui/picture.h"

namespace gx {

class frmHaupt : public GameWindow {
    Q_OBJECT
public:
    explicit frmHaupt(Context& context);
    // A bet kind's option as a screen reader names it, with its column: "Win", "Pool 1, places 1 to 2".
    static QString spokenKind(const BetKind& kind);
    // Every player's name and money as this window holds them, and whose turn it is.
    QString standings() const;

    GameMenu* menu;
    QLabel* Label1;                           // "Next Race ..."
    QLabel* lblNextRace;                      // the venue caption
    std::array<QLabel*, 11> lblStartNumber{}; // "# 1" … "#10"; index 0 unused
    std::array<QRadioButton*, 11> optHorse{}; // optHorse[1] … optHorse[10]; index 0 unused
    QButtonGroup* horseGroup;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 11> optKind{}; // in the order of betKinds: opt1To1, opt1To2 …
    QButtonGroup* kindGroup;
    QLabel* Label25; // "How much?"
    QLineEdit* txtEinsatz;
    QPushButton* cmdPlaceHorse;
    QLabel* Label19;                           // "Placings:"
    QWidget* placingsPanel;                    // the dark band the white placings stand on
    std::array<QLabel*, 4> lblPlacingNumber{}; // "1.", "2.", "3."; index 0 unused
    std::array<QLabel*, 4> lblPlacing{};       // lblPlacing1 … lblPlacing3; index 0 unused
    QPushButton* cmdSeeTopHorses;
    QPushButton* cmdReady; // "Placing Finished"
    QWidget* Line1;
    QWidget* Line2;
    Picture* Image1;
    QLabel* lblWhichPlayer;
    QLabel* Label2; // "Name:"
    QLabel* lblName;
    QLabel* Label3; // "Money: $"
    QLabel* lblMoney;
    GameTimer* tmrOrt;
    GameTimer* tmrPlayerPleite;
    GameTimer* tmrPlayerZaehler;

public slots:
    void tmrOrt_Timer();
    void cmdPlaceHorse_Click();
    void cmdReady_Click();
    void tmrPlayerZaehler_Timer();
    void tmrPlayerPleite_Timer();
    void mnuAddToHighscore_Click();
    void mnuClearHighscore_Click();
    void cmdSeeTopHorses_Click();
    void Image1_Click();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Form_Load();
    void buildRaceCard(QWidget* inner);
    void buildBetKinds(QWidget* inner);
    void buildStakeAndPlacings(QWidget* inner);
    void buildPlayerPanel(QWidget* inner);

    // The bet in the controls: horse from "horses.dat", places from the kind, the stake.
    Bet eintrag() const;
    // Clears the horse, kind and stake controls for the next bet.
    void ausstellen();
    void emptyPlacings();
    // Shows player p's caption, name and money in the player panel.
    void tragePlayerEin(int p);
    // Empties player p's three bet slots: he bets nothing in this race.
    void playerKeineTips(int p);
    // Takes the step's turn and carries out what it says must happen, in its order; the race
    // card is the one the turn-order pass read for its computer bets. False once the window has
    // handed over or the game has ended, when nothing more of this window runs.
    bool carryOut(const TurnStep& step, const RaceCard* card = nullptr);
    // What a box of the turn says, in the player's language.
    static QString boxText(const TurnAction& box);
    void drawRaceCard();
    void placeBet(int p, int s);
    // Computer player p's bet: drawn from the race card, stored in his slot 1 and spoken.
    void KI(int p, const RaceCard& card);
    void toRace();
    bool isHuman(int p) const { return isHumanPlayer(p, turn_.humans); }
    void setCurrentPlayer(int p);
    void restWhileHumanBets();
    RaceCard readRaceCard() const;

    Turn turn_;          // whose turn, the money as read at opening, bets placed
    state::Names names_; // as read at opening, also when renamed meanwhile
    int venue_ = 1;
    int raceCardNumber_ = 0;
};

} // namespace gx

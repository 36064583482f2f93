// The betting turn: whose turn it is, and what each event of the betting window does to it.
//
// Each event of the betting window is one step here: the race card drawn as it opens, a press
// of "Place Horse" or "Placing Finished", a pass of the turn-order step or of the bankrupt
// check. A step takes the turn as it stands and gives back the turn after it and what the
// window must do, in order, as plain data: the window carries that out (boxes, panel, files,
// the hand-over) and keeps the turn it was given. Nothing can change the turn while a step's
// boxes are open, so a step is worked out whole from the turn it starts on.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "payout.h"

namespace gx {

using BankruptFlags = std::array<int, 4>; // players 1 to 4: 1 once his no-money message was shown

// The turn as the betting window holds it between two events.
struct Turn {
    int player = 0;            // whose turn: 1 to 4; 0 until the race card is drawn
    int humans = 1;            // players 1 to humans are human, the others computer players
    Money money{};             // as read when the window opened; a player with 0 or less has none
    std::array<int, 4> bets{}; // bets placed this race, players 1 to 4
    bool operator==(const Turn&) const = default;
};

// What a box of the betting turn says; the window words it in the player's language.
enum class TurnMessage {
    Refused,            // the bet's own refusal, `refusal` (marked for translation in bets.h)
    AllPlacingsEntered, // a fourth bet of one player
    NoMoney,            // `player` has no money, told once a program run
    Bets,               // computer player `player` is about to bet
    QuitQuestion,       // every human is out of money: quit now?
    GoodBye,            // nobody has money left
};

// One thing the window does.
struct TurnAction {
    enum Kind {
        Player,         // the turn has passed to `player`: the buttons wait for the next human
        Panel,          // `player`'s caption, name and money in the player panel
        RaceCard,       // the race card drawn, shown and written to "horses.dat"
        EmptyPlacings,  // the three placing labels emptied
        ClearBet,       // the horse, kind and stake controls cleared
        Box,            // `message` in a box with OK
        QuitQuestion,   // `message` with Yes and No: Yes ends the game at once and nothing after it happens
        EmptySlots,     // `player`'s three bet slots get the empty record, slot 1 first
        ComputerBet,    // `player`'s computer bet, drawn from the race card and stored in his slot 1
        PlaceBet,       // the bet in the controls is `player`'s bet `slot`: its placing label and slot file
        WriteFlags,     // "pleite.dat" written anew with `flags`
        StartTurnOrder, // the turn-order step started at 50 ms, unless it runs already
        Race,           // the betting window closes and the race window opens
        Idle,           // the betting window closes and the idle window opens
    };
    Kind kind;
    int player = 0;
    int slot = 0;
    TurnMessage message = TurnMessage::Refused; // of a Box or the QuitQuestion
    std::string_view refusal{};                 // of a Box with TurnMessage::Refused
    BankruptFlags flags{};
};
using TurnActions = std::vector<TurnAction>;

// One step: the turn after the event, and what the window does for it, in order.
struct TurnStep {
    Turn next;
    TurnActions actions;
};

// The bet in the controls as "Place Horse" finds it.
struct BetEntry {
    std::string_view stake; // the stake box's text, Latin-1
    bool horseChosen = false;
    bool kindChosen = false;
};

// Player p (1 to 4) is human when p is at most the human player count: the humans come first.
bool isHumanPlayer(int player, int humans);

// True when the turn is a human player's who has money. Then only his own "Placing Finished"
// moves the turn on: a pass of the bankrupt check finds money and a pass of the turn-order
// step finds no computer player, so neither changes anything. Player 0 (before the race card
// is drawn) or a computer player, or a player without money, is for the passes to act on.
bool turnWaitsForHuman(const Turn& turn);

// The window's first step, once it is shown: the race card, and player 1's turn. Nothing once
// the card is drawn.
TurnStep raceCardStep(const Turn& turn);

// "Place Horse": the bet's refusal when it fails a check, else the next of the player's three
// slots, or the box that all three are taken. Nothing on a computer player's turn.
TurnStep placeHorse(const Turn& turn, const BetEntry& entry);

// "Placing Finished": the next player in the panel with the bet controls cleared, or after
// player 4 the race. Nothing on a computer player's turn, so a second quick press cannot pass
// him over.
TurnStep placingFinished(const Turn& turn);

// One pass of the turn-order step: every computer player whose turn comes in this pass bets,
// when he has money, after his announcement; after player 4 the race.
TurnStep turnOrderPass(const Turn& turn);

// One pass of the bankrupt check, with the flags as "pleite.dat" holds them: each player
// without money whose turn comes in this pass is passed over, his slots emptied, and told of
// once a program run (with the quit question when no human has money left). Player 4 without
// money ends the betting: the race, or the good-bye and the idle window when nobody has money.
TurnStep bankruptPass(const Turn& turn, const BankruptFlags& flags);

} // namespace gx

// The betting turn: the turn order, the computer players' turns and the players without money.
#include "turns.h"

#include "bets.h"

namespace gx {

namespace {

TurnAction act(TurnAction::Kind kind, int player = 0)
{
    return TurnAction{.kind = kind, .player = player};
}

TurnAction box(TurnMessage message, int player = 0)
{
    TurnAction a = act(TurnAction::Box, player);
    a.message = message;
    return a;
}

// A step as it is worked out: the turn moves on with the actions that say so.
struct Stepper {
    TurnStep step;
    explicit Stepper(const Turn& turn) : step{turn, {}} {}
    void add(TurnAction a) { step.actions.push_back(a); }
    void passTo(int p)
    {
        step.next.player = p;
        add(act(TurnAction::Player, p));
    }
};

bool hasMoney(const Turn& turn, int p)
{
    return turn.money[p - 1] > 0;
}

// The quit question comes when player n is human and now every human player is out of money.
bool everyHumanOut(const Turn& turn, int n)
{
    if (!isHumanPlayer(n, turn.humans))
        return false;
    for (int q = 1; q <= turn.humans; ++q)
        if (q != n && hasMoney(turn, q))
            return false;
    return true;
}

// The presses count only on a human player's turn: on a computer player's the buttons wait.
bool humansTurn(const Turn& turn)
{
    return isHumanPlayer(turn.player, turn.humans) && turn.player <= 4;
}

} // namespace

bool isHumanPlayer(int player, int humans)
{
    return player >= 1 && player <= humans;
}

bool turnWaitsForHuman(const Turn& turn)
{
    return humansTurn(turn) && hasMoney(turn, turn.player);
}

TurnStep raceCardStep(const Turn& turn)
{
    Stepper s(turn);
    if (turn.player != 0)
        return s.step;
    s.passTo(1);
    s.add(act(TurnAction::Panel, 1));
    s.add(act(TurnAction::RaceCard));
    return s.step;
}

TurnStep placeHorse(const Turn& turn, const BetEntry& entry)
{
    Stepper s(turn);
    if (!humansTurn(turn))
        return s.step; // the race card is not drawn yet, or the turn is a computer player's
    const int p = turn.player;
    if (const auto refusal = betRefusal(entry.stake, entry.horseChosen, entry.kindChosen, turn.money[p - 1])) {
        TurnAction refused = box(TurnMessage::Refused, p);
        refused.refusal = *refusal;
        s.add(refused);
        return s.step;
    }
    const int slot = turn.bets[p - 1] + 1;
    if (slot > 3) {
        s.add(box(TurnMessage::AllPlacingsEntered, p));
        return s.step;
    }
    TurnAction place = act(TurnAction::PlaceBet, p);
    place.slot = slot;
    s.add(place);
    s.step.next.bets[p - 1] = slot;
    return s.step;
}

TurnStep placingFinished(const Turn& turn)
{
    Stepper s(turn);
    if (!humansTurn(turn))
        return s.step;
    const int p = turn.player;
    // Whether the next player is a computer or has money is for the passes to find out.
    if (p < 4) {
        s.add(act(TurnAction::Panel, p + 1));
        s.add(act(TurnAction::EmptyPlacings));
        s.add(act(TurnAction::ClearBet));
        s.passTo(p + 1);
    } else {
        s.add(act(TurnAction::ClearBet));
        s.add(act(TurnAction::Race));
    }
    return s.step;
}

TurnStep turnOrderPass(const Turn& turn)
{
    Stepper s(turn);
    // One pass can play several computer turns in a row.
    for (int p = 2; p <= 4; ++p) {
        if (s.step.next.player != p || isHumanPlayer(p, turn.humans))
            continue;
        if (hasMoney(turn, p)) {
            if (p > 2) { // player 2's panel was set when the turn passed to him
                s.add(act(TurnAction::Panel, p));
                s.add(act(TurnAction::EmptyPlacings));
            }
            s.add(box(TurnMessage::Bets, p));
            s.add(act(TurnAction::ComputerBet, p));
        }
        if (p == 4) {
            s.add(act(TurnAction::Race));
            break;
        }
        s.passTo(p + 1);
    }
    return s.step;
}

TurnStep bankruptPass(const Turn& turn, const BankruptFlags& flagsRead)
{
    Stepper s(turn);
    if (turn.player < 1 || turn.player > 4)
        return s.step; // no turn before the race card is drawn
    BankruptFlags flags = flagsRead;
    for (int p = 1; p <= 3; ++p) {
        if (s.step.next.player != p || hasMoney(turn, p))
            continue;
        s.passTo(p + 1);
        if (flags[p - 1] == 0) {
            s.add(box(TurnMessage::NoMoney, p));
            if (everyHumanOut(turn, p)) {
                TurnAction ask = box(TurnMessage::QuitQuestion);
                ask.kind = TurnAction::QuitQuestion;
                s.add(ask);
            }
            flags[p - 1] = 1; // a Yes ends the game before the flags are written
        }
        s.add(act(TurnAction::EmptySlots, p));
        s.add(act(TurnAction::Panel, p + 1));
    }
    bool raced = false;
    if (s.step.next.player == 4 && !hasMoney(turn, 4)) {
        if (flags[3] == 0) {
            s.add(box(TurnMessage::NoMoney, 4));
            flags[3] = 1; // no quit question after player 4: the pass ends the betting anyway
        }
        s.add(act(TurnAction::EmptySlots, 4));
        if (!hasMoney(turn, 1) && !hasMoney(turn, 2) && !hasMoney(turn, 3)) {
            // Nobody can bet any more: back to the idle window, the flags of this pass unwritten.
            s.add(box(TurnMessage::GoodBye));
            s.add(act(TurnAction::Idle));
            return s.step;
        }
        s.add(act(TurnAction::Race));
        raced = true;
    }
    TurnAction write = act(TurnAction::WriteFlags);
    write.flags = flags;
    s.add(write);
    if (!raced)
        s.add(act(TurnAction::StartTurnOrder));
    return s.step;
}

} // namespace gx

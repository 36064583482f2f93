// The betting turn: the turn order, the computer players' turns and the players without money.
#include "turns.h"

#include "texts.h"

namespace gx {

namespace {

// What the boxes say of each player; index 0 unused.
struct PlayerBoxes {
    const char* noMoney; // the bankrupt check's message, once a program run
    const char* bets;    // a computer player's announcement
};
const std::array<PlayerBoxes, 5> playerBoxes = {{
    {"", ""},
    {GX_TR_NOOP("gx::frmHaupt", "Player One has no money !"), ""},
    {GX_TR_NOOP("gx::frmHaupt", "Player Tow has no money !"), GX_TR_NOOP("gx::frmHaupt", "Player Two bets...")},
    {GX_TR_NOOP("gx::frmHaupt", "Player Three has no money !"), GX_TR_NOOP("gx::frmHaupt", "Player Three bets...")},
    {GX_TR_NOOP("gx::frmHaupt", "Player Four has no money !"), GX_TR_NOOP("gx::frmHaupt", "Player Four bets...")},
}};

TurnAction act(TurnAction::Kind kind, int player = 0)
{
    return TurnAction{kind, player};
}

TurnAction box(const char* text)
{
    TurnAction a{TurnAction::Box};
    a.text = text;
    return a;
}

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

} // namespace

bool isHumanPlayer(int player, int humans)
{
    return player >= 1 && player <= humans;
}

bool turnWaitsForHuman(const Turn& turn)
{
    return isHumanPlayer(turn.player, turn.humans) && turn.player <= 4 && hasMoney(turn, turn.player);
}

TurnActions placeHorse(const Turn& turn)
{
    const int p = turn.player;
    if (!isHumanPlayer(p, turn.humans) || p > 4)
        return {};
    const int s = turn.bets[p - 1] + 1;
    if (s > 3)
        return {box(GX_TR_NOOP("gx::frmHaupt", "You have already entered all your Placings."))};
    TurnAction place = act(TurnAction::PlaceBet, p);
    place.slot = s;
    return {place};
}

TurnActions placingFinished(const Turn& turn)
{
    const int p = turn.player;
    if (!isHumanPlayer(p, turn.humans) || p > 4)
        return {};
    // Whether the next player is a computer or has money is for the passes to find out.
    if (p < 4)
        return {act(TurnAction::Panel, p + 1), act(TurnAction::EmptyPlacings), act(TurnAction::ClearBet),
                act(TurnAction::Player, p + 1)};
    return {act(TurnAction::ClearBet), act(TurnAction::Race)};
}

TurnActions turnOrderPass(const Turn& turn)
{
    TurnActions out;
    int current = turn.player;
    // One pass can play several computer turns in a row.
    for (int p = 2; p <= 4; ++p) {
        if (current != p || isHumanPlayer(p, turn.humans))
            continue;
        if (hasMoney(turn, p)) {
            if (p > 2) { // player 2's panel was set when the turn passed to him
                out.push_back(act(TurnAction::Panel, p));
                out.push_back(act(TurnAction::EmptyPlacings));
            }
            out.push_back(box(playerBoxes[p].bets));
            out.push_back(act(TurnAction::ComputerBet, p));
        }
        if (p == 4) {
            out.push_back(act(TurnAction::Race));
            break;
        }
        current = p + 1;
        out.push_back(act(TurnAction::Player, current));
    }
    return out;
}

TurnActions bankruptPass(const Turn& turn, const BankruptFlags& flagsRead)
{
    TurnActions out;
    if (turn.player < 1 || turn.player > 4)
        return out; // no turn before the race card is drawn
    BankruptFlags flags = flagsRead;
    int current = turn.player;
    for (int p = 1; p <= 3; ++p) {
        if (current != p || hasMoney(turn, p))
            continue;
        current = p + 1;
        out.push_back(act(TurnAction::Player, current));
        if (flags[p - 1] == 0) {
            out.push_back(box(playerBoxes[p].noMoney));
            if (everyHumanOut(turn, p)) {
                TurnAction ask = act(TurnAction::QuitQuestion);
                ask.text = GX_TR_NOOP("gx::frmHaupt", "All human Players have no money. Do you want to quit now?");
                out.push_back(ask);
            }
            flags[p - 1] = 1; // a Yes ends the game before the flags are written
        }
        out.push_back(act(TurnAction::EmptySlots, p));
        out.push_back(act(TurnAction::Panel, p + 1));
    }
    bool raced = false;
    if (current == 4 && !hasMoney(turn, 4)) {
        if (flags[3] == 0) {
            out.push_back(box(playerBoxes[4].noMoney));
            flags[3] = 1; // no quit question after player 4: the pass ends the betting anyway
        }
        out.push_back(act(TurnAction::EmptySlots, 4));
        if (!hasMoney(turn, 1) && !hasMoney(turn, 2) && !hasMoney(turn, 3)) {
            // Nobody can bet any more: back to the idle window, the flags of this pass unwritten.
            out.push_back(box(GX_TR_NOOP("gx::frmHaupt", "All Players have no money. Good Bye !")));
            out.push_back(act(TurnAction::Idle));
            return out;
        }
        out.push_back(act(TurnAction::Race));
        raced = true;
    }
    TurnAction write = act(TurnAction::WriteFlags);
    write.flags = flags;
    out.push_back(write);
    if (!raced)
        out.push_back(act(TurnAction::StartTurnOrder));
    return out;
}

} // namespace gx

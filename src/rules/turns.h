// Whose turn it is in the betting window, and when the window's timers have nothing to do.
#pragma once

#include "payout.h"

namespace gx {

// Player p (1 to 4) is human when p is at most the human player count: the humans come first.
bool isHumanPlayer(int player, int humans);

// True when the turn is a human player's who has money. Then only his own "Placing Finished"
// moves the turn on: a pass of the bankrupt check finds money and a pass of the turn-order
// step finds no computer player, so neither changes anything. Player 0 (before the race card
// is drawn) or a computer player, or a player without money, is for the passes to act on.
bool turnWaitsForHuman(int currentPlayer, int humans, const Money& money);

} // namespace gx

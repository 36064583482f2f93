#include "turns.h"

namespace gx {

bool isHumanPlayer(int player, int humans)
{
    return player >= 1 && player <= humans;
}

bool turnWaitsForHuman(int currentPlayer, int humans, const Money& money)
{
    return isHumanPlayer(currentPlayer, humans) && currentPlayer <= 4 && money[currentPlayer - 1] > 0;
}

} // namespace gx

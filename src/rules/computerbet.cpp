// KI: the computer players' bet, drawn by chance from the race card alone.
#include "computerbet.h"

#include <algorithm>
#include <array>

#include "random.h"

namespace gx {

Bet computerBet(const RaceCard& card, Random& random)
{
    static constexpr std::array<int, 3> highs = {1, 3, 5}; // Win, 1 - 3, 1 - 5
    static constexpr std::array<std::int32_t, 3> stakes = {100, 300, 500};

    random.seedFromClock();
    // Clamped so that a generator at the edge of its range still names a card line.
    const int horse = std::clamp(random.draw(10), 1, 10);
    const int kind = std::clamp(random.draw(3), 1, 3);
    const int stake = std::clamp(random.draw(3), 1, 3);

    Bet bet;
    bet.used = 1;
    bet.horse = card[horse - 1];
    bet.low = 1;
    bet.high = highs[kind - 1];
    bet.stake = stakes[stake - 1];
    return bet;
}

} // namespace gx

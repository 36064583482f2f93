// What a winning bet pays, and the settlement of every bet slot after a race.
#include "payout.h"

#include <algorithm>
#include <limits>

namespace gx {

bool betWins(const Bet& bet, const FinishingOrder& order)
{
    // A race card or finishing order that could not be read holds the empty name at every
    // place; like "x", the empty name is no horse, so a bet on it never wins.
    if (bet.horse.empty())
        return false;
    for (int place = 1; place <= static_cast<int>(order.size()); ++place) {
        if (order[place - 1] == bet.horse && bet.low <= place && place <= bet.high)
            return true;
    }
    return false;
}

std::optional<int> multiplier(int low, int high)
{
    // Places are bytes in the slot files, so a reversed range wraps to a wide one that pays nothing.
    switch (static_cast<unsigned char>(high - low)) {
    case 0: return 8;
    case 1: return 5;
    case 2: return 3;
    case 4: return 2;
    default: return std::nullopt;
    }
}

std::int64_t payment(const Bet& bet)
{
    const auto m = multiplier(bet.low, bet.high);
    return m ? std::int64_t{*m} * bet.stake : 0;
}

Money settle(const Money& oldMoney, const FinishingOrder& order, const BetSlots& slots)
{
    Money money{};
    for (std::size_t p = 0; p < money.size(); ++p) {
        std::int64_t sum = oldMoney[p];
        for (std::size_t s = 0; s < 3; ++s) {
            const Bet& bet = slots[p * 3 + s];
            sum -= bet.stake;
            if (betWins(bet, order))
                sum += payment(bet);
        }
        sum = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max());
        money[p] = static_cast<std::int32_t>(sum);
    }
    return money;
}

} // namespace gx

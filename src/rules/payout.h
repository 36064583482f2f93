// What a bet pays and the settlement of all twelve bet slots after a race.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "bets.h"
#include "racecard.h"

namespace gx {

using Money = std::array<std::int32_t, 4>; // players 1 to 4
using BetSlots = std::array<Bet, 12>;      // pl11, pl12, pl13, pl21 … pl43

// The bet wins when its horse stands at a place from low to high; the empty name, which a
// damaged file reads as, is no horse and never wins.
bool betWins(const Bet& bet, const FinishingOrder& order);
// The multiplier by width (high - low as an unsigned byte): 0 → 8, 1 → 5, 2 → 3, 4 → 2;
// nothing for any other width, which pays 0.
std::optional<int> multiplier(int low, int high);
// Gewinn: what a winning bet pays, stake included.
std::int64_t payment(const Bet& bet);
// Every stake is taken, every winning bet paid. Sums are 64-bit and the new money is
// held at the 32-bit bounds, so a long game cannot wrap a fortune into a debt.
Money settle(const Money& oldMoney, const FinishingOrder& order, const BetSlots& slots);

} // namespace gx

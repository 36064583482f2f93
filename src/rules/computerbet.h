// The computer players' bet: a horse, a kind and a stake drawn by chance.
#pragma once

#include "bets.h"
#include "racecard.h"

namespace gx {

class Random;

// KI: seeds once, then draws the start number, the kind (Win, 1 - 3, 1 - 5) and the
// stake (100, 300, 500) in this order. The result is a used slot record.
Bet computerBet(const RaceCard& card, Random& random);

} // namespace gx

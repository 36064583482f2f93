// The three race cards: which horse runs under which start number.
#pragma once

#include <array>
#include <string>

namespace gx {

class Random;

// Horse names by start number: element 0 is start number 1.
using RaceCard = std::array<std::string, 10>;
// Horse names by place: element 0 is the winner.
using FinishingOrder = std::array<std::string, 10>;

// Race card 1, 2 or 3.
const RaceCard& raceCard(int number);
// Seeds from the clock and draws card 1, 2 or 3 with equal chance.
int drawRaceCardNumber(Random& random);

} // namespace gx

// The race run: one tick moves every horse, the finish gives places, the end draws a split time.
#pragma once

#include <array>
#include <string>

#include "racecard.h"

namespace gx {

class Random;

namespace race {
inline constexpr int startLeft = 120;    // left edge of every horse at the start, twips
inline constexpr int finishLeft = 7000;  // a horse is in once its left edge is beyond this
inline constexpr int finishLineX = 6720; // where the finish line is drawn
} // namespace race

// Everything a race remembers; index 0 is start number 1.
struct RaceState {
    RaceCard names;                  // horse names by start number
    std::array<int, 10> strengths{}; // strength at the venue, by start number
    std::array<int, 10> left{};      // left edge of each horse's picture, twips
    FinishingOrder order;            // names by place, filled as horses come in
    int finished = 0;                // places filled, 0 to 10
    std::array<bool, 10> placed{};   // true once that start number has its place
    bool finishReached = false;      // any horse past the finish: the running order freezes
    bool over = false;               // all ten placed
};

// A race at the venue with this card: strengths looked up, every horse at the start.
RaceState startRace(const RaceCard& card, int venue);
// subImZiel: gives the next free place to this horse; does nothing once ten are placed.
void subImZiel(RaceState& state, const std::string& name);
// One tick: reseed, move every horse in start-number order, then place the horses that are in.
void raceStep(RaceState& state, Random& random);
// Start numbers (1 to 10) by place in the running order, furthest right first; level horses
// in start-number order, so every horse is listed exactly once.
std::array<int, 10> runningOrder(const RaceState& state);
// The split time's seconds: 10 to 59, each equally likely.
int drawSplitSeconds(Random& random);

} // namespace gx

// The game's real chance: seeded from the time of day at the clock's full resolution.
#pragma once

#include <random>

#include "rules/random.h"

namespace gx {

class ClockRandom : public Random {
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

} // namespace gx

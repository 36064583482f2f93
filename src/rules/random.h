// The game's one source of chance: reseeded from the clock before each use, values in [0, 1).
#pragma once

namespace gx {

class Random {
public:
    virtual ~Random() = default;
    virtual void seedFromClock() = 0;
    // The next value in [0, 1).
    virtual double next() = 0;
    // A whole number from 1 to n: the whole part of next() * n, plus 1.
    int draw(int n);
};

} // namespace gx

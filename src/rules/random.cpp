/*
 * Turns a fraction into a whole number by truncation.
 */
#include "random.h"

namespace gx {

int Random::draw(int n)
{
    // With n = 10, 0.37 gives 4.
    return static_cast<int>(next() * n) + 1;
}

} // namespace gx

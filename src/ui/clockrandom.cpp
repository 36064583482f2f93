#include "clockrandom.h"

#include <chrono>

namespace gx {

void ClockRandom::seedFromClock()
{
    // The time of day at the clock's full resolution: whole seconds would give the same
    // draws to every reseed within one second (a race tick reseeds every 200 ms).
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ClockRandom::next()
{
    return std::generate_canonical<double, 53>(engine_);
}

} // namespace gx

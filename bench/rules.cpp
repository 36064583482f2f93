// The rules' speed: whole races by raceStep and settlements by settle, with a fast fixed Random.
//
// Prints "key median min max" lines for the runner; times are microseconds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "rules/computerbet.h"
#include "rules/payout.h"
#include "rules/race.h"
#include "rules/random.h"
#include "rules/venues.h"
#include "rules/racecard.h"
#include "ui/clockrandom.h"

namespace {

using Clock = std::chrono::steady_clock;

// splitmix64: a handful of instructions a value, and the same sequence every run.
class FastRandom : public gx::Random {
public:
    void seedFromClock() override {}
    double next() override
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_ = 1;
};

volatile std::int64_t sink;

struct Stats {
    double median, min, max;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

// Microseconds per call of f, from `batches` batches of `perBatch` calls each.
template <class F> Stats timePerCall(int batches, int perBatch, F f)
{
    std::vector<double> us;
    for (int b = 0; b < batches; ++b) {
        const auto t0 = Clock::now();
        for (int i = 0; i < perBatch; ++i)
            f(i);
        const std::chrono::duration<double, std::micro> d = Clock::now() - t0;
        us.push_back(d.count() / perBatch);
    }
    return stats(us);
}

// One whole race: every horse at the start, ticks until all ten are in. Returns the ticks.
int wholeRace(gx::Random& random, int i)
{
    gx::RaceState race = gx::startRace(gx::raceCard(i % 3 + 1), i % 7 + 1);
    int ticks = 0;
    while (!race.over) {
        gx::raceStep(race, random);
        ++ticks;
    }
    sink = sink + race.left[0];
    return ticks;
}

void print(const char* key, Stats s)
{
    std::printf("%s %.4f %.4f %.4f\n", key, s.median, s.min, s.max);
}

} // namespace

int main()
{
    constexpr int batches = 9;
    FastRandom random;

    // How many draws a race takes, for the Random-alone reference.
    long ticks = 0;
    constexpr int sampleRaces = 1000;
    for (int i = 0; i < sampleRaces; ++i)
        ticks += wholeRace(random, i);
    const int drawsPerRace = static_cast<int>(ticks * gx::horseCount / sampleRaces);

    // Warm, then measure.
    timePerCall(1, 20000, [&](int i) { wholeRace(random, i); });
    const Stats race = timePerCall(batches, 50000, [&](int i) { wholeRace(random, i); });
    gx::Random& plain = random; // through the same virtual call the rules use
    const Stats draws = timePerCall(batches, 50000, [&](int) {
        int sum = 0;
        for (int k = 0; k < drawsPerRace; ++k)
            sum += plain.draw(60);
        sink = sink + sum;
    });

    // Settlement: twelve used slots, as after a race where every player bet three times.
    std::vector<gx::FinishingOrder> orders;
    for (int i = 0; i < 64; ++i) {
        gx::RaceState r = gx::startRace(gx::raceCard(i % 3 + 1), i % 7 + 1);
        while (!r.over)
            gx::raceStep(r, random);
        orders.push_back(r.order);
    }
    gx::BetSlots slots;
    for (gx::Bet& bet : slots)
        bet = gx::computerBet(gx::raceCard(1), random);
    const gx::Money money{5000, 5000, 5000, 5000};
    const Stats settle = timePerCall(batches, 200000,
                                     [&](int i) { sink = sink + gx::settle(money, orders[i & 63], slots)[i & 3]; });

    // The game's own Random reseeds from the clock every tick.
    gx::ClockRandom clock;
    const Stats clockRace = timePerCall(batches, 2000, [&](int i) { wholeRace(clock, i); });

    std::printf("ticks_per_race %.2f\n", static_cast<double>(ticks) / sampleRaces);
    print("race_us", race);
    print("random_us", draws);
    print("settle_us", settle);
    print("clock_race_us", clockRace);
    return 0;
}

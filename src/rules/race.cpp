// The race run: the tick that moves the horses, the finish, the running order and the split time.
#include "race.h"

#include <algorithm>
#include <numeric>

#include "random.h"
#include "venues.h"

namespace gx {

RaceState startRace(const RaceCard& card, int venue)
{
    RaceState state;
    state.names = card;
    for (int i = 0; i < horseCount; ++i)
        state.strengths[i] = strength(card[i], venue);
    state.left.fill(race::startLeft);
    return state;
}

void subImZiel(RaceState& state, const std::string& name)
{
    if (state.finished >= horseCount)
        return;
    state.order[state.finished] = name;
    ++state.finished;
}

void raceStep(RaceState& state, Random& random)
{
    random.seedFromClock();
    // Every horse moves, also one already in; the finish check below holds it at the line.
    for (int i = 0; i < horseCount; ++i) {
        const int part = std::clamp(random.draw(60), 1, 60);
        state.left[i] += part + 200 + 5 * state.strengths[i];
    }
    // Horses that pass in the same tick are placed by start number, not by how far they went.
    for (int i = 0; i < horseCount; ++i) {
        if (state.left[i] <= race::finishLeft)
            continue;
        state.left[i] = race::finishLeft;
        state.finishReached = true;
        if (!state.placed[i]) {
            subImZiel(state, state.names[i]);
            state.placed[i] = true;
        }
    }
    state.over = state.finished == horseCount;
}

std::array<int, 10> runningOrder(const RaceState& state)
{
    std::array<int, 10> order{};
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return state.left[a - 1] > state.left[b - 1]; });
    return order;
}

int drawSplitSeconds(Random& random)
{
    // One draw of 10 to 59 gives the same chances as redrawing 1 to 59 until it exceeds 9.
    return std::clamp(random.draw(50), 1, 50) + 9;
}

} // namespace gx

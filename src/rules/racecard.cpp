// The three race cards and the draw of the card for the next race.
#include "racecard.h"

#include <algorithm>

#include "random.h"

namespace gx {

namespace {

const std::array<RaceCard, 3> cards = {{
    {"E.T.", "Dark Marry", "Floyd", "The Duke", "Simon", "Flying Queen", "Black Woman", "Barbie Girl", "Louis",
     "Outbreak"},
    {"Dark Marry", "The Duke", "Barbie Girl", "Black Woman", "Simon", "Louis", "Outbreak", "Flying Queen", "Floyd",
     "E.T."},
    {"Barbie Girl", "Black Woman", "Flying Queen", "Outbreak", "Simon", "Louis", "Dark Marry", "Floyd", "E.T.",
     "The Duke"},
}};

} // namespace

const RaceCard& raceCard(int number)
{
    // Any other number still gives a full card rather than reading past the three.
    return cards[std::clamp(number, 1, 3) - 1];
}

int drawRaceCardNumber(Random& random)
{
    random.seedFromClock();
    return std::clamp(random.draw(3), 1, 3);
}

} // namespace gx

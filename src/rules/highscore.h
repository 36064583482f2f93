// The high score list: five names and amounts, best first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "payout.h"

namespace gx {

struct HighscoreEntry {
    std::string name;
    std::int32_t amount = 0; // whole dollars
    bool operator==(const HighscoreEntry&) const = default;
};
using HighscoreList = std::array<HighscoreEntry, 5>;

// "Anonym" with 0 on all five ranks.
HighscoreList clearedHighscore();
// The player (0 to 3) whose money is strictly above each other player's; nothing on a tie.
std::optional<int> richestPlayer(const Money& money);
// The first rank (0 to 4) whose amount is strictly lower than amount; nothing if none is.
std::optional<int> highscoreRank(const HighscoreList& list, std::int32_t amount);
// The list with entry inserted at rank: the entries from rank on move one down, the fifth leaves.
HighscoreList insertHighscore(const HighscoreList& list, int rank, const HighscoreEntry& entry);

} // namespace gx

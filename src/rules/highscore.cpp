// The high score list: clearing, the richest player, and where a new entry goes.
#include "highscore.h"

namespace gx {

HighscoreList clearedHighscore()
{
    HighscoreList list;
    list.fill(HighscoreEntry{"Anonym", 0});
    return list;
}

std::optional<int> richestPlayer(const Money& money)
{
    for (int p = 0; p < static_cast<int>(money.size()); ++p) {
        bool above = true;
        for (int q = 0; q < static_cast<int>(money.size()); ++q) {
            if (q != p && money[p] <= money[q])
                above = false;
        }
        if (above)
            return p;
    }
    return std::nullopt;
}

std::optional<int> highscoreRank(const HighscoreList& list, std::int32_t amount)
{
    for (int rank = 0; rank < static_cast<int>(list.size()); ++rank) {
        if (list[rank].amount < amount)
            return rank;
    }
    return std::nullopt;
}

HighscoreList insertHighscore(const HighscoreList& list, int rank, const HighscoreEntry& entry)
{
    if (rank < 0 || rank >= static_cast<int>(list.size()))
        return list;
    // Inserted, not overwritten: the entry it displaces is still better than those below it.
    HighscoreList result = list;
    for (int r = static_cast<int>(list.size()) - 1; r > rank; --r)
        result[r] = list[r - 1];
    result[rank] = entry;
    return result;
}

} // namespace gx

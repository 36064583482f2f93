// Bets: the bet-kind table, the placing texts and the checks of a human bet.
#include "bets.h"

#include <limits>

#include "texts.h"

namespace gx {

// The last two numbers are the range the text names, as 3 and 4 for "3 - 4", and the number before
// them grows with its width: 0 for one place, 1 for two, 2 for three, 3 for five. The array's size
// must follow the rows: with too few, the remaining entries would be silently empty.
const std::array<BetKind, 11> betKinds = {{
    {"opt1To1", GX_TR_NOOP("gx::bets", "Win"), 0, 1, 1},
    {"opt1To2", "1 - 2", 1, 1, 2},
    {"opt3To4", "3 - 4", 1, 3, 4},
    {"opt5To6", "5 - 6", 1, 5, 6},
    {"opt7To8", "7 - 8", 1, 7, 8},
    {"opt9To10", "9 - 10", 1, 9, 10},
    {"opt1To3", "1 - 3", 2, 1, 3},
    {"opt4To6", "4 - 6", 2, 4, 6},
    {"opt7To9", "7 - 9", 2, 7, 9},
    {"opt1To5", "1 - 5", 3, 1, 5},
    {"opt6To10", "6 - 10", 3, 6, 10},
}};

std::string kindText(int low, int high)
{
    if (low == 1 && high == 1)
        return GX_TR_NOOP("gx::bets", "Win");
    // Written without spaces: 3 and 4 give "3-4", which does not compare equal to the table's "3 -
    // 4".
    return std::to_string(low) + "-" + std::to_string(high);
}

std::string placingText(std::string_view horse, int low, int high, std::int32_t stake)
{
    return placingText(horse, kindText(low, high), stake);
}

std::string placingText(std::string_view horse, std::string_view kind, std::int32_t stake)
{
    std::string text(horse);
    text += "  ";
    text += kind;
    text += "  $" + std::to_string(stake);
    return text;
}

std::optional<std::int32_t> parseStake(std::string_view text)
{
    // Only spaces are trimmed; a tab, a sign or a space between digits makes the whole text
    // invalid.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    const std::string_view digits = text.substr(first, last - first + 1);

    // Before each step the value is at most 2147483647, so ten times that plus 9 still fits in 64
    // bits and the limit can be checked afterwards. "2147483648" is refused at its last digit.
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::string_view> betRefusal(std::string_view stakeText, bool horseChosen, bool kindChosen,
                                           std::int32_t money)
{
    if (stakeText.empty())
        return GX_TR_NOOP("gx::bets", "Enter your money !");
    // A text of spaces alone passes the check above but gives no number, so it gets the same
    // answer.
    const auto stake = parseStake(stakeText);
    if (!stake)
        return GX_TR_NOOP("gx::bets", "Enter your money !");
    if (!horseChosen)
        return GX_TR_NOOP("gx::bets", "Choose a horse !");
    if (!kindChosen)
        return GX_TR_NOOP("gx::bets", "Choose a place !");
    // Staking everything is allowed: with 100 in hand, 100 passes and 101 is refused.
    if (*stake > money)
        return GX_TR_NOOP("gx::bets", "You don't have so much money jet !");
    return std::nullopt;
}

} // namespace gx

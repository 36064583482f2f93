// Bets: the eleven bet kinds, the bet slot record and the checks of a human bet.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gx {

// One bet-kind button of the betting window and the places it covers.
struct BetKind {
    std::string_view control; // object name of its option button, "opt1To1" …
    std::string_view caption; // "Win", "1 - 2" …
    int column;               // 0 "Winn", 1 "Pool 1", 2 "Pool 2", 3 "Pool 3"
    int low;                  // first place that wins, 1 = the winner
    int high;                 // last place that wins
};

// In the order of the table the betting window lays out: Win, Pool 1, Pool 2, Pool 3.
extern const std::array<BetKind, 11> betKinds;

// One bet slot: what "pl<p><s>.dat" holds.
struct Bet {
    int used = 0;            // 1 when the slot holds a bet; decides nothing
    std::string horse = "x"; // "x" names no horse
    int low = 0;             // places 1 to 10; 0 when empty
    int high = 0;
    std::int32_t stake = 0; // whole dollars
    bool operator==(const Bet&) const = default;
};

// "Win" for 1 to 1, else "<low>-<high>" without blanks.
std::string kindText(int low, int high);
// The placing label's text: horse, two blanks, kind text, two blanks, "$" and the stake.
std::string placingText(std::string_view horse, int low, int high, std::int32_t stake);
// The same with the kind text as shown (its translation).
std::string placingText(std::string_view horse, std::string_view kind, std::int32_t stake);

// The stake as typed: a whole number of 0 or more (blanks around it allowed), else nothing.
// A negative stake would gain its amount when the bet loses, so it is refused.
std::optional<std::int32_t> parseStake(std::string_view text);

// The texts of the kinds and refusals are marked for translation (texts.h).
// The refusal message for a Place Horse press, checked in the window's order, or nothing
// when the bet may be placed. money is the player's money as read when the window opened.
std::optional<std::string_view> betRefusal(std::string_view stakeText, bool horseChosen, bool kindChosen,
                                           std::int32_t money);

} // namespace gx

// The fixed world of the game: seven venues, ten horses and each horse's strength at each venue.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gx {

inline constexpr int venueCount = 7;
inline constexpr int horseCount = 10;

// The ten horse names, spelled as every file and window spells them.
extern const std::array<std::string_view, horseCount> horseNames;

// The captions, distances and button texts are marked for translation (texts.h).
// "Manhattan 1,5 Miles" … for venues 1 to 7; nothing for any other number.
std::optional<std::string_view> venueCaption(int venue);
// "1,5 Miles" … for venues 1 to 7; nothing for any other number.
std::optional<std::string_view> venueDistance(int venue);
// The choosing window's button text for venue 1 to 7, without its blanks; nothing for any other number.
std::optional<std::string_view> choosingButtonText(int venue);
// The caption of the choosing window's button for venue 1 to 7, with its leading and trailing blanks.
std::string choosingButtonCaption(int venue);
// The same blanks around another text for the button (its translation); empty for any other number.
std::string choosingButtonCaption(int venue, std::string_view text);
// Strength 1 to 7 of a horse at a venue. A name outside the ten or a venue outside 1 to 7
// gives the middle strength 4, so a damaged race card still runs an ordinary race.
int strength(std::string_view horse, int venue);

} // namespace gx

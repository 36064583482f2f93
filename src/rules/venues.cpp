// The fixed world of the game: the venue texts, the horse names and the strength table.
#include "venues.h"

#include <algorithm>

#include "texts.h"

namespace gx {

// Answers lookups by venue number and horse name from constant tables. Each lookup has venueAt
// check the 1-based venue number, and turns its null into a fallback of its own: nothing, an empty
// string or a middling strength. A name's position in this array is also its row in strengths, so
// the two must be reordered together.
const std::array<std::string_view, horseCount> horseNames = {
    "Barbie Girl",  "Black Woman", "Dark Marry", "E.T.",  "Floyd",
    "Flying Queen", "Louis",       "Outbreak",   "Simon", "The Duke",
};

namespace {

struct Venue {
    std::string_view caption;
    std::string_view distance;
    // Blanks between name and distance belong to this text; only the outer ones come from the two
    // fields below.
    std::string_view buttonText; // the choosing button's text between its blanks
    int leadingBlanks;
    bool trailingBlank;
};

constexpr std::array<Venue, venueCount> venues = {{
    {GX_TR_NOOP("gx::venues", "Manhattan 1,5 Miles"), GX_TR_NOOP("gx::venues", "1,5 Miles"),
     GX_TR_NOOP("gx::venues", "Manhattan 1,5 Miles"), 31, false},
    {GX_TR_NOOP("gx::venues", "Cicago 1,0 Miles"), GX_TR_NOOP("gx::venues", "1,0 Miles"),
     GX_TR_NOOP("gx::venues", "Cicago      1,0 Miles"), 50, false},
    {GX_TR_NOOP("gx::venues", "New York 2,5 Miles"), GX_TR_NOOP("gx::venues", "2,5 Miles"),
     GX_TR_NOOP("gx::venues", "New York      2,5 Miles"), 49, true},
    {GX_TR_NOOP("gx::venues", "St. Louis 2,5 Miles"), GX_TR_NOOP("gx::venues", "2,5 Miles"),
     GX_TR_NOOP("gx::venues", "St. Louis      2,5 Miles"), 49, true},
    {GX_TR_NOOP("gx::venues", "Las Vegas 1,5 Miles"), GX_TR_NOOP("gx::venues", "1,5 Miles"),
     GX_TR_NOOP("gx::venues", "Las Vegas 1,5 Miles"), 43, true},
    {GX_TR_NOOP("gx::venues", "Boston 2,0 Miles"), GX_TR_NOOP("gx::venues", "2,0 Miles"),
     GX_TR_NOOP("gx::venues", "Boston       2,0 Miles"), 50, true},
    {GX_TR_NOOP("gx::venues", "Virginia 1,0 Miles"), GX_TR_NOOP("gx::venues", "1,0 Miles"),
     GX_TR_NOOP("gx::venues", "Virginia     1,0 Miles"), 49, false},
}};

// Rows in the order of horseNames, columns venues 1 to 7.
constexpr std::array<std::array<int, venueCount>, horseCount> strengths = {{
    {5, 6, 5, 5, 5, 5, 6}, // Barbie Girl
    {7, 7, 3, 3, 7, 7, 6}, // Black Woman
    {3, 3, 6, 6, 4, 4, 3}, // Dark Marry
    {4, 4, 4, 4, 4, 4, 4}, // E.T.
    {6, 6, 4, 4, 5, 6, 6}, // Floyd
    {5, 4, 7, 7, 5, 7, 4}, // Flying Queen
    {2, 1, 1, 1, 2, 1, 1}, // Louis
    {3, 3, 7, 7, 3, 2, 3}, // Outbreak
    {4, 5, 2, 2, 4, 3, 5}, // Simon
    {6, 6, 6, 6, 6, 6, 6}, // The Duke
}};

// The range is tested before the subtraction, since venue 0 would otherwise index before the first
// row. The pointer leads into a constant table and stays valid for the whole run.
const Venue* venueAt(int venue)
{
    if (venue < 1 || venue > venueCount)
        return nullptr;
    return &venues[venue - 1];
}

} // namespace

std::optional<std::string_view> venueCaption(int venue)
{
    if (const Venue* v = venueAt(venue))
        return v->caption;
    return std::nullopt;
}

std::optional<std::string_view> venueDistance(int venue)
{
    if (const Venue* v = venueAt(venue))
        return v->distance;
    return std::nullopt;
}

std::optional<std::string_view> choosingButtonText(int venue)
{
    if (const Venue* v = venueAt(venue))
        return v->buttonText;
    return std::nullopt;
}

std::string choosingButtonCaption(int venue)
{
    const auto text = choosingButtonText(venue);
    // Calls the two-argument overload, so both captions get their blanks from one place.
    return text ? choosingButtonCaption(venue, *text) : std::string();
}

std::string choosingButtonCaption(int venue, std::string_view text)
{
    const Venue* v = venueAt(venue);
    if (!v)
        return {};
    // Parentheses matter: braces would pick the initializer-list constructor instead of count and
    // fill character. Venue 3 with a 5-character text gives 49 + 5 + 1 = 55 characters.
    std::string caption(v->leadingBlanks, ' ');
    caption += text;
    if (v->trailingBlank)
        caption += ' ';
    return caption;
}

int strength(std::string_view horse, int venue)
{
    // The match is exact, including case and blanks. "Flying Queen" at venue 3 is found at index
    // 5, and row 5, column 2 holds 7.
    const auto it = std::find(horseNames.begin(), horseNames.end(), horse);
    if (it == horseNames.end() || !venueAt(venue))
        return 4;
    return strengths[it - horseNames.begin()][venue - 1];
}

} // namespace gx

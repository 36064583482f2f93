// The one line format of every state file: writing a value a line, reading it back.
#include "lineformat.h"

#include <limits>
#include <string>

namespace gx::state {

std::string numberLine(std::int64_t value)
{
    // A minus sign takes the place of the leading blank; the trailing blank is always there.
    std::string line = value < 0 ? std::to_string(value) : " " + std::to_string(value);
    line += " \r\n";
    return line;
}

std::string textLine(std::string_view text)
{
    // A line break inside a text would split it into two values and shift every later
    // line of the file, so CR and LF bytes are left out.
    std::string line;
    line.reserve(text.size() + 2);
    for (char c : text) {
        if (c != '\r' && c != '\n')
            line += c;
    }
    line += "\r\n";
    return line;
}

LineReader::LineReader(std::string_view bytes) : rest_(bytes) {}

bool LineReader::atEnd() const
{
    return rest_.empty();
}

std::string_view LineReader::nextLine()
{
    std::string_view line;
    const auto lf = rest_.find('\n');
    if (lf == std::string_view::npos) {
        line = rest_;
        rest_ = {};
    } else {
        line = rest_.substr(0, lf);
        rest_.remove_prefix(lf + 1);
    }
    // CR LF is the line end the game writes; a bare LF is taken too, and so is a CR left
    // alone at the end of a file cut between the two.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

static std::string_view skipBlanks(std::string_view line)
{
    const auto first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

std::optional<std::int64_t> LineReader::number()
{
    if (atEnd())
        return std::nullopt;
    std::string_view line = skipBlanks(nextLine());

    const bool negative = !line.empty() && line.front() == '-';
    if (negative)
        line.remove_prefix(1);

    // Gathered as a negative sum, so the 64-bit minimum fits as well as the maximum.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t sum = 0;
    std::size_t digits = 0;
    for (; digits < line.size() && line[digits] >= '0' && line[digits] <= '9'; ++digits) {
        const int digit = line[digits] - '0';
        if (sum < (lowest + digit) / 10)
            return std::nullopt;
        sum = sum * 10 - digit;
    }
    if (digits == 0)
        return std::nullopt;
    if (digits < line.size() && line[digits] != ' ' && line[digits] != ',')
        return std::nullopt; // "12abc" is no number
    if (!negative) {
        if (sum == lowest)
            return std::nullopt;
        return -sum;
    }
    return sum;
}

std::optional<std::string> LineReader::text()
{
    if (atEnd())
        return std::nullopt;
    // A CR inside a line cannot be written back (textLine leaves it out), so it is not read
    // either: a name read from a damaged file stores and reads again as the same name.
    std::string line(nextLine());
    std::erase(line, '\r');
    return std::string(skipBlanks(line));
}

} // namespace gx::state

// The one line format of every state file: a value a line, CR LF after each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gx::state {

// " 5000 \r\n" for 5000, "-250 \r\n" for -250.
std::string numberLine(std::int64_t value);
// The text's bytes (Latin-1, one byte a character), then "\r\n". CR and LF bytes are left
// out: a line break inside a text would split it and shift every later line.
std::string textLine(std::string_view text);

// Reads values from a file's bytes, one per line. A value that is missing or not of its
// kind comes back as nothing; the reader then stands at the next line all the same.
class LineReader {
public:
    explicit LineReader(std::string_view bytes);
    // Blanks skipped, an optional "-" and digits, ended by a blank, a comma or the line end
    // (CR LF, or a bare LF); the rest of the line is passed over. Nothing when the line has
    // no number or it does not fit 64 bits.
    std::optional<std::int64_t> number();
    // Leading blanks skipped, then everything to the line end, commas, quotes and trailing
    // blanks included. Nothing only when no line is left.
    std::optional<std::string> text();
    bool atEnd() const;

private:
    std::string_view nextLine();
    std::string_view rest_;
};

} // namespace gx::state

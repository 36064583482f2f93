// Reading and writing whole state files in the working folder.
#pragma once

#include <optional>
#include <string>

namespace gx::state {

// The file's bytes, or nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> readFile(const std::string& name);

// Replaces the file's content atomically: the bytes go to a temporary file in the same
// folder, which then takes the file's place, so a crash leaves the old or the new content.
// A write whose bytes equal the file's current bytes is skipped. durable also flushes the
// new content to the disk before it takes the file's place.
// Returns false when the content could not be stored; the old content then stays.
bool writeFile(const std::string& name, const std::string& bytes, bool durable = false);

} // namespace gx::state

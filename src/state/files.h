// Reading and writing whole state files in the working folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gx::state {

class FolderLock;

// No state file comes near this; anything larger is damage and is not read into memory.
inline constexpr std::size_t maxFileSize = 1 << 20;

// The file's bytes, or nothing when it cannot be read (missing, a folder, no permission,
// anything but a plain file, larger than maxFileSize). A file whose last write in this run
// failed reads as that write meant it, until a later write of it succeeds: the game plays by
// what it meant to write, whatever the disk kept.
std::optional<std::string> readFile(const std::string& name);

// The bytes this run last wrote to the file, whether the disk took them or not; nothing when
// this run has not written it.
std::optional<std::string> lastWritten(const std::string& name);

// Whether anything stands in the file's place: a file, a folder, a pipe …
bool present(const std::string& name);

// Tells the damage handler (setReadDamageHandler in statefiles.h) that the file could not be
// read as the game writes it, once: again only after the game has written the file since.
void tellDamage(const std::string& name, bool fromLastWrite);

// Replaces the file's content atomically: the bytes go to a temporary file in the same
// folder, which then takes the file's place, so a crash leaves the old or the new content.
// A write whose bytes equal the file's current bytes is skipped. durable also flushes the
// new content to the disk before it takes the file's place.
// Returns false when the content could not be stored; the old content then stays on the disk,
// readFile gives the new one, and the failure handler (setWriteFailureHandler in statefiles.h)
// hears of it, with the system's error.
bool writeFile(const std::string& name, const std::string& bytes, bool durable = false);

// Removes the temporary files that a write cut short by a crash left beside these files in the
// working folder (".<name>.gallivex-unsaved-<pid>-<n>"), only while this run holds the folder;
// nothing else is touched. Returns how many it removed.
int removeLeftoverTemporaries(const FolderLock& folder, const std::vector<std::string>& names);

} // namespace gx::state

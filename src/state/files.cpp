// Reading and writing whole state files: atomic replacement, skipped equal writes, failure reports.
#include "files.h"
#include "folderlock.h"
#include "statefiles.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace gx::state {

namespace {

std::function<void(const std::string&, int)> failureHandler;
std::function<void(const std::string&, bool)> damageHandler;

// What this run last wrote to each file, by its full path (a test moves from folder to
// folder), and whether the disk holds it.
struct Written {
    std::string bytes;
    bool stored = false;
};
std::map<std::string, Written> written;
// The files whose damage was told since the game last wrote them, by their full path.
std::set<std::string> damageTold;

std::string fullPath(const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    char folder[4096];
    return ::getcwd(folder, sizeof folder) ? std::string(folder) + "/" + name : name;
}

// What the game's temporaries carry after the file's name: no file of a player's is named so.
constexpr std::string_view temporaryMark = ".gallivex-unsaved-";

// 0, or the error that stopped the write.
int writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The temporary file beside the target: ".<name>.gallivex-unsaved-<pid>-<n>", created afresh,
// never reused.
// Made with open(O_EXCL) and mode 0666 rather than mkstemp, so the user's umask gives the new
// file the same rights a file written in place would have.
int createTemporary(const std::string& folder, const std::string& base, std::string& path)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "." + base + std::string(temporaryMark) + std::to_string(::getpid()) + "-"
               + std::to_string(counter++);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Flushes the folder's entry for the renamed file. Best effort: some file systems refuse
// it, and the new content is in place by then either way.
void flushFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// 0 when the bytes took the file's place, else the error the system gave.
int replace(const std::string& name, const std::string& bytes, bool durable)
{
    const auto slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);

    std::string temporary;
    const int fd = createTemporary(folder, base, temporary);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    int error = writeAll(fd, bytes);
    if (error == 0 && durable && ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (durable)
        flushFolder(folder);
    return 0;
}

} // namespace

void setWriteFailureHandler(std::function<void(const std::string& file, int error)> handler)
{
    failureHandler = std::move(handler);
}

void setReadDamageHandler(std::function<void(const std::string& file, bool fromLastWrite)> handler)
{
    damageHandler = std::move(handler);
}

bool present(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

void tellDamage(const std::string& name, bool fromLastWrite)
{
    // A damaged file is read again at every pass of a timer until the game writes it anew:
    // the player hears of it once.
    if (damageTold.insert(fullPath(name)).second && damageHandler)
        damageHandler(name, fromLastWrite);
}

namespace {
std::optional<std::string> readStored(const std::string& name)
{
    // O_NONBLOCK so that a pipe in the file's place cannot hang the game; it is then
    // refused below with every other thing that is not a plain file.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxFileSize) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > maxFileSize) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}
} // namespace

std::optional<std::string> readFile(const std::string& name)
{
    if (const auto w = written.find(fullPath(name)); w != written.end() && !w->second.stored)
        return w->second.bytes;
    return readStored(name);
}

std::optional<std::string> lastWritten(const std::string& name)
{
    if (const auto w = written.find(fullPath(name)); w != written.end())
        return w->second.bytes;
    return std::nullopt;
}

bool writeFile(const std::string& name, const std::string& bytes, bool durable)
{
    const std::string path = fullPath(name);
    // From now on the game reads what it wrote: a damage found later is news.
    damageTold.erase(path);
    Written& w = written[path];
    w.bytes = bytes;
    // The betting window writes "pleite.dat" back every 2 ms; when nothing changed, a read
    // is far cheaper than a new file.
    if (readStored(name) == bytes) {
        w.stored = true;
        return true;
    }
    const int error = replace(name, bytes, durable);
    w.stored = error == 0;
    // Every failure is told: the player must never take a file for saved that is not.
    if (error != 0 && failureHandler)
        failureHandler(name, error);
    return error == 0;
}

namespace {
bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ".<name>.gallivex-unsaved-<pid>-<n>" for one of names: one of the game's temporaries.
bool isLeftover(std::string_view entry, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const std::string prefix = "." + name + std::string(temporaryMark);
        if (entry.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view rest = entry.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash != std::string_view::npos && allDigits(rest.substr(0, dash)) && allDigits(rest.substr(dash + 1)))
            return true;
    }
    return false;
}
} // namespace

int removeLeftoverTemporaries(const FolderLock& folderLock, const std::vector<std::string>& names)
{
    // A game that runs in the folder may be writing one of them right now; only the game that
    // holds the folder knows that none is.
    if (folderLock.status() != FolderLock::Status::held)
        return 0;
    DIR* folder = ::opendir(".");
    if (!folder)
        return 0;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(folder))
        if (isLeftover(entry->d_name, names))
            leftovers.emplace_back(entry->d_name);
    ::closedir(folder);
    int removed = 0;
    for (const std::string& leftover : leftovers)
        removed += ::unlink(leftover.c_str()) == 0;
    return removed;
}

} // namespace gx::state

// Reading and writing whole state files: atomic replacement, skipped equal writes, failure reports.
#include "files.h"
#include "statefiles.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace gx::state {

namespace {

std::function<void(const std::string&)> failureHandler;
// Files whose last write failed and whose failure the handler has already heard of.
std::set<std::string> failedFiles;

void noteFailure(const std::string& name)
{
    if (failedFiles.insert(name).second && failureHandler)
        failureHandler(name);
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file beside the target: ".<name>.<pid>.<n>", created afresh, never reused.
// Made with open(O_EXCL) and mode 0666 rather than mkstemp, so the user's umask gives the new
// file the same rights a file written in place would have.
int createTemporary(const std::string& folder, const std::string& base, std::string& path)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(counter++);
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

bool replace(const std::string& name, const std::string& bytes, bool durable)
{
    const auto slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);

    std::string temporary;
    const int fd = createTemporary(folder, base, temporary);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes);
    if (ok && durable)
        ok = ::fdatasync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok)
        ok = ::rename(temporary.c_str(), name.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durable)
        flushFolder(folder);
    return true;
}

} // namespace

void setWriteFailureHandler(std::function<void(const std::string& file)> handler)
{
    failureHandler = std::move(handler);
    failedFiles.clear();
}

std::optional<std::string> readFile(const std::string& name)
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

bool writeFile(const std::string& name, const std::string& bytes, bool durable)
{
    // The betting window writes "pleite.dat" back every 2 ms; when nothing changed, a read
    // is far cheaper than a new file.
    const bool stored = readFile(name) == bytes || replace(name, bytes, durable);
    if (stored)
        failedFiles.erase(name);
    else
        noteFailure(name);
    return stored;
}

namespace {
bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ".<name>.<pid>.<n>" for one of names.
bool isLeftover(std::string_view entry, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const std::string prefix = "." + name + ".";
        if (entry.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view rest = entry.substr(prefix.size());
        const auto dot = rest.find('.');
        if (dot != std::string_view::npos && allDigits(rest.substr(0, dot)) && allDigits(rest.substr(dot + 1)))
            return true;
    }
    return false;
}
} // namespace

int removeLeftoverTemporaries(const std::vector<std::string>& names)
{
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

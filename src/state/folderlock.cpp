// The folder lock: flock on the folder's own descriptor.
#include "folderlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx::state {

FolderLock::FolderLock(const std::string& folder)
{
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    struct stat info {};
    if (::fstat(fd_, &info) == 0)
        key_ = std::to_string(info.st_dev) + "." + std::to_string(info.st_ino);
    int result;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        status_ = Status::held;
        return;
    }
    // Anything but a lock held elsewhere is a folder that takes no lock at all; refusing to
    // play there would lose the whole game for the sake of a guard.
    status_ = errno == EWOULDBLOCK ? Status::taken : Status::unguarded;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace gx::state

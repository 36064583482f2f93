// One game per folder: a running game holds its working folder, so that a second start there
// cannot write over the running game's state files.
#pragma once

#include <string>

namespace gx::state {

// Held on the folder itself (flock), not on a file beside the state files: the folder holds
// exactly the game's own files, and the kernel lets go of the folder when the game ends in
// any way, a kill or a power cut included, so there is never a stale lock to clear by hand.
// Not handed on to programs the game starts.
class FolderLock {
public:
    enum class Status {
        held,      // this run holds the folder until the lock is destroyed
        taken,     // another running game holds it: write nothing there
        unguarded, // the folder cannot be opened or takes no lock (some network file
                   // systems): play without one, as the game always could
    };

    // Tries to take the folder, without waiting.
    explicit FolderLock(const std::string& folder = ".");
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status status() const { return status_; }
    // Names the folder, whatever path leads to it ("<device>.<inode>"); empty when the folder
    // could not be opened.
    const std::string& key() const { return key_; }

private:
    int fd_ = -1;
    Status status_ = Status::unguarded;
    std::string key_;
};

} // namespace gx::state

#pragma once

#include <QString>

#include <cstdint>

namespace tvx::sys {

/// A lock on a file that every process using one resource holds shared while
/// it works, and one process takes exclusive when it needs the resource to
/// itself. It is the system's own lock (flock on Linux, LockFileEx on
/// Windows), so it goes with the process: a crash or a power cut never leaves
/// it held. No call waits for another process except backToShared().
class SharedFileLock {
public:
    enum class Result {
        Held,        ///< the shared lock is held
        Busy,        ///< another process holds the file exclusively
        Unavailable, ///< the file cannot be opened or created (a read-only folder)
    };

    SharedFileLock() = default;
    /// Releases the lock and closes the file.
    ~SharedFileLock();

    SharedFileLock(const SharedFileLock&) = delete;
    SharedFileLock& operator=(const SharedFileLock&) = delete;

    /// Opens `path` (creating it empty when missing) and takes the shared
    /// lock at once. On Busy and Unavailable nothing stays open.
    Result acquireShared(const QString& path);
    /// Turns the held lock exclusive when no other process holds the file;
    /// false otherwise, with the shared lock held again (waiting, in the rare
    /// case that another process took the file exclusively meanwhile). True
    /// when no file is open: there is nobody to exclude.
    bool tryExclusive();
    /// Turns an exclusive lock back into a shared one, waiting when another
    /// process slipped in between.
    void backToShared();
    /// Releases the lock and closes the file.
    void release();

    bool isOpen() const { return handle_ != kNone; }

private:
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t handle_ = kNone; ///< the file descriptor, or the Windows HANDLE
};

} // namespace tvx::sys

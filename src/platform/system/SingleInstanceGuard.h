#pragma once

#include <QDir>
#include <QLockFile>
#include <QString>

namespace tvx {

/// Keeps a second copy of Tervenix from starting for the same user: the named
/// guard "QUORTTervenix", held for the whole life of the process.
///
/// It is the lock file QUORTTervenix.lock in the user's own runtime folder, so
/// each user of the computer has a guard of their own: one user's running or
/// crashed copy never keeps another user out. A lock left behind by a process
/// that no longer runs (a crash, a power cut, a reboot) is recognised and
/// taken over, so a crash never locks the next start out. A live holder is
/// never considered stale, however long it has been running.
class SingleInstanceGuard {
public:
    static constexpr const char* name = "QUORTTervenix";

    /// Tries to take the guard in `directory` at once, without waiting.
    explicit SingleInstanceGuard(const QString& directory = userRuntimeDir());
    /// Releases the guard when it was taken.
    ~SingleInstanceGuard() = default;

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    /// False when another running process holds the guard (or the lock file
    /// could not be created at all).
    bool acquired() const { return acquired_; }

    /// The user's runtime folder ($XDG_RUNTIME_DIR, or a private folder of
    /// the user in the temporary folder when the session has none; on
    /// Windows the user's own temporary folder).
    static QString userRuntimeDir();

    /// The path of the lock file.
    QString lockFilePath() const { return lock_.fileName(); }

private:
    QLockFile lock_;
    bool acquired_ = false;
};

} // namespace tvx

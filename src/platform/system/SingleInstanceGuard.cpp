#include "platform/system/SingleInstanceGuard.h"

#include <QStandardPaths>

namespace tvx {

SingleInstanceGuard::SingleInstanceGuard(const QString& directory)
    : lock_(QDir(directory).filePath(QLatin1String(name) + QLatin1String(".lock")))
{
    // By default QLockFile also calls a lock older than 30 s stale. On a local
    // disk the holder's flock still keeps it, but where flock is unavailable
    // (some network file systems) a second copy would get in beside a first
    // one running for longer. With 0 only a holder that no longer runs counts.
    lock_.setStaleLockTime(0);
    acquired_ = lock_.tryLock(0);
}

} // namespace tvx

namespace tvx {

QString SingleInstanceGuard::userRuntimeDir()
{
    // Qt checks that $XDG_RUNTIME_DIR belongs to the user and is private, and
    // otherwise makes the user's own folder runtime-<user> in the temporary
    // folder, so the guard never lies in a place another user shares.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

} // namespace tvx

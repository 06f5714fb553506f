#include "platform/system/SingleInstanceGuard.h"

#include "platform/system/SystemFiles.h"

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

QString SingleInstanceGuard::userRuntimeDir()
{
    return sys::userRuntimeDir();
}

} // namespace tvx

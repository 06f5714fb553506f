#include "platform/system/SharedFileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tvx::sys {

namespace {

int fdOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

SharedFileLock::~SharedFileLock()
{
    release();
}

SharedFileLock::Result SharedFileLock::acquireShared(const QString& path)
{
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Result::Unavailable;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return Result::Busy;
    }
    handle_ = fd;
    return Result::Held;
}

bool SharedFileLock::tryExclusive()
{
    if (!isOpen() || ::flock(fdOf(handle_), LOCK_EX | LOCK_NB) == 0)
        return true;
    // Linux drops the shared lock before it tries the exclusive one, and a
    // refused attempt does not give it back: without this the process would
    // go on using the resource unguarded, and another one could take it over.
    backToShared();
    return false;
}

void SharedFileLock::backToShared()
{
    if (isOpen() && ::flock(fdOf(handle_), LOCK_SH | LOCK_NB) != 0)
        ::flock(fdOf(handle_), LOCK_SH); // another process slipped in: wait for it
}

void SharedFileLock::release()
{
    if (!isOpen())
        return;
    ::flock(fdOf(handle_), LOCK_UN);
    ::close(fdOf(handle_));
    handle_ = kNone;
}

} // namespace tvx::sys

#include "platform/system/SharedFileLock.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace tvx::sys {

namespace {

// Every process locks the same single byte: shared locks on it coexist, an
// exclusive one excludes all others.
bool lockByte(HANDLE h, DWORD flags)
{
    OVERLAPPED at = {};
    return ::LockFileEx(h, flags, 0, 1, 0, &at);
}

void unlockByte(HANDLE h)
{
    OVERLAPPED at = {};
    ::UnlockFileEx(h, 0, 1, 0, &at);
}

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

SharedFileLock::~SharedFileLock()
{
    release();
}

SharedFileLock::Result SharedFileLock::acquireShared(const QString& path)
{
    release();
    const std::wstring native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    const HANDLE h = ::CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Result::Unavailable;
    if (!lockByte(h, LOCKFILE_FAIL_IMMEDIATELY)) {
        ::CloseHandle(h);
        return Result::Busy;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    return Result::Held;
}

bool SharedFileLock::tryExclusive()
{
    if (!isOpen())
        return true;
    // Windows does not turn a lock into another: the shared one goes first.
    const HANDLE h = handleOf(handle_);
    unlockByte(h);
    if (lockByte(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY))
        return true;
    // Refused: the shared lock comes back, so the process stays guarded.
    if (!lockByte(h, LOCKFILE_FAIL_IMMEDIATELY))
        lockByte(h, 0);
    return false;
}

void SharedFileLock::backToShared()
{
    if (!isOpen())
        return;
    const HANDLE h = handleOf(handle_);
    unlockByte(h);
    if (!lockByte(h, LOCKFILE_FAIL_IMMEDIATELY))
        lockByte(h, 0); // another process slipped in: wait for it
}

void SharedFileLock::release()
{
    if (!isOpen())
        return;
    const HANDLE h = handleOf(handle_);
    unlockByte(h);
    ::CloseHandle(h);
    handle_ = kNone;
}

} // namespace tvx::sys

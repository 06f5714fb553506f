#include "platform/system/SystemFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace tvx::sys {

namespace {

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

HANDLE handleOf(QFileDevice& file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}

} // namespace

QString defaultHome()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    const QString roaming = appData.isEmpty()
                                ? QDir(QDir::homePath()).filePath(QStringLiteral("AppData/Roaming"))
                                : QDir::fromNativeSeparators(appData);
    return QDir(roaming).filePath(QStringLiteral("Tervenix"));
}

QString installedResourcesDir(const QString& programDir)
{
    return QDir::cleanPath(programDir + QStringLiteral("/share/tervenix"));
}

QString userRuntimeDir()
{
    // %TEMP% lies in the user's own profile: no other user shares it.
    return QDir::tempPath();
}

int lastError()
{
    switch (::GetLastError()) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND:
        return EIO;
    default:
        return -1;
    }
}

void clearLastError()
{
    ::SetLastError(ERROR_SUCCESS);
    errno = 0;
}

bool flushToDisk(QFileDevice& file)
{
    if (!file.flush())
        return false;
    const HANDLE h = handleOf(file);
    return h != INVALID_HANDLE_VALUE && ::FlushFileBuffers(h);
}

bool syncToDisk(const QString& path)
{
    // A folder cannot be flushed on Windows; its entries are written through
    // by replaceFile's MOVEFILE_WRITE_THROUGH.
    if (QFileInfo(path).isDir())
        return true;
    const HANDLE h = ::CreateFileW(nativePath(path).c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = ::FlushFileBuffers(h);
    const DWORD error = ::GetLastError();
    ::CloseHandle(h);
    ::SetLastError(error);
    return ok;
}

bool startWriteBack(QFileDevice&, qint64, qint64)
{
    // Windows writes its cache back on its own; flushToDisk waits for the rest.
    return false;
}

bool replaceFile(const QString& from, const QString& to)
{
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

namespace {

/// FILETIME's 100 ns ticks since 1601 as ns since 1970.
qint64 unixNs(quint64 ticks)
{
    constexpr quint64 kTicksFrom1601To1970 = 116444736000000000ULL;
    return qint64(ticks - kTicksFrom1601To1970) * 100;
}

quint64 ticksOf(const FILETIME& t)
{
    return (quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

} // namespace

FileStamp fileStamp(const QString& path)
{
    // Opened for its attributes only: neither reads nor blocks anyone.
    const HANDLE h = ::CreateFileW(nativePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool ok = ::GetFileInformationByHandle(h, &info) &&
                    ::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic);
    ::CloseHandle(h);
    if (!ok)
        return {};
    FileStamp s;
    s.exists = true;
    s.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    s.modifiedNs = unixNs(ticksOf(info.ftLastWriteTime));
    s.changedNs = unixNs(quint64(basic.ChangeTime.QuadPart));
    s.identity = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return s;
}

qint64 nowNs()
{
    FILETIME now{};
    ::GetSystemTimePreciseAsFileTime(&now);
    return unixNs(ticksOf(now));
}

bool syncWrittenFiles(const QString&, const QStringList& files)
{
    // Windows has no flush of a whole disk for an ordinary user: each file's own.
    for (const QString& path : files) {
        if (!syncToDisk(path))
            return false;
    }
    return true;
}

void prepareStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

QFileDevice::Permissions newFilePermissions()
{
    // Windows keeps only "read-only" of these; the folder's rights decide the rest.
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
           QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

} // namespace tvx::sys

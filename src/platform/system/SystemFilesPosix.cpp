#include "platform/system/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvx::sys {

QString defaultHome()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral(".local/share/Tervenix"));
}

QString installedResourcesDir(const QString& programDir)
{
    return QDir::cleanPath(programDir + QStringLiteral("/../share/tervenix"));
}

QString userRuntimeDir()
{
    // Qt checks that $XDG_RUNTIME_DIR belongs to the user and is private, and
    // otherwise makes the user's own folder runtime-<user> in the temporary
    // folder, so the guard never lies in a place another user shares.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

int lastError()
{
    return errno;
}

void clearLastError()
{
    errno = 0;
}

bool flushToDisk(QFileDevice& file)
{
    if (!file.flush())
        return false;
    return ::fsync(file.handle()) == 0;
}

bool syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool startWriteBack(QFileDevice& file, qint64 offset, qint64 length)
{
    return ::sync_file_range(file.handle(), offset, length, SYNC_FILE_RANGE_WRITE) == 0;
}

bool replaceFile(const QString& from, const QString& to)
{
    // rename() replaces the target in one step; QFile::rename would refuse an existing target.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

namespace {

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

FileStamp fileStamp(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    FileStamp s;
    s.exists = true;
    s.size = qint64(st.st_size);
    s.modifiedNs = nanoseconds(st.st_mtim);
    s.changedNs = nanoseconds(st.st_ctim);
    s.identity = quint64(st.st_ino);
    return s;
}

qint64 nowNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

bool syncWrittenFiles(const QString& folder, const QStringList& files)
{
    if (files.isEmpty())
        return true;
    // One syncfs waits once for the whole file system instead of once per file.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

void prepareStandardStreams()
{
    // POSIX streams never change line ends.
}

QFileDevice::Permissions newFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP)
        p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH)
        p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        p |= QFileDevice::WriteOther;
    return p;
}

} // namespace tvx::sys

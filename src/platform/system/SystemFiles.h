#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

/// What the program asks of the operating system about files and folders.
/// This is the one place that knows which system it runs on: each function
/// has a POSIX implementation (SystemFilesPosix.cpp) and a Windows one
/// (SystemFilesWindows.cpp); the build takes the one for its target.
namespace tvx::sys {

/// The Tervenix home when TERVENIX_HOME does not name one:
/// ~/.local/share/Tervenix on Linux, %APPDATA%\Tervenix on Windows.
QString defaultHome();

/// Where an installed program finds its shipped resources, given the folder
/// that holds the program: <prefix>/share/tervenix beside <prefix>/bin on
/// Linux, share\tervenix inside the program's own folder on Windows.
QString installedResourcesDir(const QString& programDir);

/// A private folder of the user for the single-instance guard: the runtime
/// folder on Linux, the user's temporary folder on Windows.
QString userRuntimeDir();

/// The code of the last failed system call as an errno value (ENOSPC,
/// EACCES, ...): on Windows the system's own code translated, so callers
/// name the reason the same way on both systems.
int lastError();
/// Forgets the last failure, so a later lastError() of 0 means none.
void clearLastError();

/// Puts everything written to the open `file` on the disk (Qt's buffer, then
/// the system's cache). False with lastError() set when the disk refuses it.
bool flushToDisk(QFileDevice& file);

/// Forces the content of the file `path`, or the entries of the folder
/// `path`, to the disk. On Windows a folder's entries need nothing: a rename
/// is written through (see replaceFile).
bool syncToDisk(const QString& path);

/// Asks the system to start writing `length` bytes of the open `file` from
/// `offset` to the disk without waiting for it, so a later flushToDisk waits
/// only for the rest. Only a hint: false where the system has no such call.
bool startWriteBack(QFileDevice& file, qint64 offset, qint64 length);

/// Gives the file `from` the name `to` in one step, replacing a file already
/// called `to` (a reader sees the old file or the new one, never neither).
/// False with lastError() set.
bool replaceFile(const QString& from, const QString& to);

/// What a file's metadata says of it, read without opening its content.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; ///< last change of the content, ns since 1970
    qint64 changedNs = 0;  ///< last change of the content or the metadata, ns since 1970
    quint64 identity = 0;  ///< the file on its disk: the inode, on Windows the file index
};
FileStamp fileStamp(const QString& path);

/// The wall clock in FileStamp's units (ns since 1970).
qint64 nowNs();

/// Puts `files`, written but not yet flushed, all on the file system of
/// `folder`, on the disk in one wait: on Linux one sync of that file system,
/// on Windows each file flushed. False with lastError() set.
bool syncWrittenFiles(const QString& folder, const QStringList& files);

/// Makes standard output and standard error carry the program's UTF-8 bytes
/// as written. On Windows the C library would turn each "\n" into "\r\n"
/// (a command's output would differ from the same command's on Linux), and
/// the console is told to show UTF-8, so Polish letters read right.
void prepareStandardStreams();

/// The permissions a new file gets: read and write as the user's settings
/// (the umask on Linux) allow.
QFileDevice::Permissions newFilePermissions();

} // namespace tvx::sys

#include "platform/system/ResourceSync.h"

#include "platform/system/SafeFileWriter.h"
#include "platform/system/SystemFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

namespace tvx {

namespace {

using Manifest = QMap<QString, QByteArray>; // relative path -> SHA-1 hex

/// A line of the manifest whose key starts with this names a shipped folder
/// and holds the digest of its files and their home copies as last synced.
const QChar kFolderMark = QLatin1Char('@');

/// How long ago every file of a folder must have been modified before its
/// digest is trusted: a file rewritten in place within the clock's tick keeps
/// its time and may keep its size.
constexpr qint64 kSettledNs = 2'000'000'000;

QByteArray sha1(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
}

std::optional<QByteArray> readAll(const QString& path, ResourceSyncCounts* counts = nullptr)
{
    if (counts)
        ++counts->filesRead;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Manifest readManifest(const QString& path)
{
    Manifest manifest;
    const auto content = readAll(path);
    if (!content)
        return manifest;
    for (const QByteArray& line : content->split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            manifest.insert(QString::fromUtf8(line.mid(space + 1)), line.left(space));
    }
    return manifest;
}

bool writeManifest(const QString& path, const Manifest& manifest)
{
    QByteArray content;
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it)
        content += it.value() + ' ' + it.key().toUtf8() + '\n';
    return writeFileSafely(path, content);
}

/// What a file's metadata says of it, read without opening it.
struct Stamp {
    bool exists = false;
    QByteArray text;     ///< size, times and inode
    qint64 modified = 0; ///< ns
};

Stamp stampOf(const QString& path)
{
    const sys::FileStamp file = sys::fileStamp(path);
    if (!file.exists)
        return {};
    Stamp s;
    s.exists = true;
    s.modified = file.modifiedNs;
    s.text = QByteArray::number(file.size) + ' ' + QByteArray::number(file.modifiedNs) + ' ' +
             QByteArray::number(file.changedNs) + ' ' + QByteArray::number(file.identity);
    return s;
}

/// The copies of one shipped folder: each written under a temporary name
/// beside its target, then all put on the disk at once and renamed, so a
/// first start waits for the disk once per folder rather than once per file.
/// A crash before the renames leaves the previous files; the temporary ones
/// left behind are hidden and never shipped again.
class StagedCopies {
public:
    StagedCopies(QString folder, ResourceSyncCounts& counts) : folder_(std::move(folder)), counts_(counts) {}
    ~StagedCopies()
    {
        for (const Staged& s : staged_)
            QFile::remove(s.temp);
    }
    StagedCopies(const StagedCopies&) = delete;
    StagedCopies& operator=(const StagedCopies&) = delete;

    /// Writes `content` beside `target`; false when it cannot.
    bool stage(const QString& target, const QByteArray& content)
    {
        const QFileInfo info(target);
        if (!QDir().mkpath(info.path()))
            return false;
        QTemporaryFile file(
            QDir(info.path()).filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        bool ok = file.setPermissions(sys::newFilePermissions()) && file.write(content) == content.size();
        file.close();
        // A copy not wholly written must never be renamed over the target.
        if (!ok || file.error() != QFileDevice::NoError) {
            QFile::remove(file.fileName());
            return false;
        }
        staged_.append({file.fileName(), target});
        return true;
    }

    /// Puts every staged file on the disk and gives it its name. Returns the
    /// targets that could not be renamed.
    QStringList commit()
    {
        QStringList failed;
        if (staged_.isEmpty())
            return failed;
        QStringList temps;
        for (const Staged& s : std::as_const(staged_))
            temps << s.temp;
        if (!sys::syncWrittenFiles(folder_, temps)) {
            for (const Staged& s : std::as_const(staged_))
                failed << s.target;
            return failed;
        }
        ++counts_.diskSyncs;
        QSet<QString> folders;
        for (const Staged& s : std::as_const(staged_)) {
            if (!sys::replaceFile(s.temp, s.target)) {
                failed << s.target;
            } else {
                folders.insert(QFileInfo(s.target).path());
                ++counts_.filesCopied;
            }
        }
        staged_.clear();
        for (const QString& f : std::as_const(folders))
            sys::syncToDisk(f); // the renames, durable
        return failed;
    }

private:
    struct Staged {
        QString temp;
        QString target;
    };

    QString folder_;
    ResourceSyncCounts& counts_;
    QList<Staged> staged_;
};

class Sync {
public:
    Sync(const QString& targetRoot, ResourceSyncCounts& counts)
        : counts_(counts), target_(targetRoot),
          manifestPath_(target_.filePath(QLatin1String(resourceManifestName))),
          manifest_(readManifest(manifestPath_))
    {
    }

    void tree(const QString& sourceRoot, const QString& name)
    {
        source_ = QDir(sourceRoot);
        const QString sourceFolder = source_.filePath(name);
        if (!QFileInfo(sourceFolder).isDir())
            return;
        QStringList files;
        QDirIterator it(sourceFolder, QDir::Files, QDirIterator::Subdirectories);
        // Every path found starts with the folder's own, which is `name` under the root.
        while (it.hasNext())
            files << name + it.next().mid(sourceFolder.size());
        std::sort(files.begin(), files.end());

        const QString folderKey = kFolderMark + QFileInfo(sourceFolder).absoluteFilePath();
        const std::optional<QByteArray> before = digest(files);
        if (before && manifest_.value(folderKey) == *before)
            return; // nothing shipped nor copied changed since the last sync

        StagedCopies copies(target_.filePath(name), counts_);
        QList<Pending> pending;
        for (const QString& relative : std::as_const(files))
            file(relative, copies, pending);
        const QStringList failed = copies.commit();
        for (const Pending& p : std::as_const(pending)) {
            if (failed.contains(target_.filePath(p.relative)))
                fail(QStringLiteral("Nie można zapisać pliku %1").arg(target_.filePath(p.relative)));
            else
                record(p.relative, p.hash);
        }
        const std::optional<QByteArray> after = digest(files);
        if (after && firstError_.isEmpty())
            setFolderDigest(folderKey, *after);
        else
            setFolderDigest(folderKey, {});
    }

    bool finish(QString* error)
    {
        // Folders of builds that are gone need no digest.
        for (auto it = manifest_.begin(); it != manifest_.end();) {
            if (it.key().startsWith(kFolderMark) && !QFileInfo(it.key().mid(1)).isDir()) {
                it = manifest_.erase(it);
                changed_ = true;
            } else {
                ++it;
            }
        }
        if (changed_ && !writeManifest(manifestPath_, manifest_))
            fail(QStringLiteral("Nie można zapisać pliku %1").arg(manifestPath_));
        if (error && !firstError_.isEmpty())
            *error = firstError_;
        return firstError_.isEmpty();
    }

private:
    struct Pending {
        QString relative;
        QByteArray hash;
    };

    /// One digest of the folder's shipped files and their copies in the home,
    /// from their metadata alone; none while a file is too fresh to tell.
    std::optional<QByteArray> digest(const QStringList& files) const
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const qint64 settled = sys::nowNs() - kSettledNs;
        for (const QString& relative : files) {
            const Stamp shipped = stampOf(source_.filePath(relative));
            const Stamp copy = stampOf(target_.filePath(relative));
            if (!shipped.exists || shipped.modified > settled || copy.modified > settled)
                return std::nullopt;
            hash.addData(relative.toUtf8());
            hash.addData(QByteArrayView("\n"));
            hash.addData(shipped.text);
            hash.addData(QByteArrayView("\n"));
            hash.addData(copy.exists ? copy.text : QByteArray("-"));
            hash.addData(QByteArrayView("\n"));
        }
        return hash.result().toHex();
    }

    void file(const QString& relative, StagedCopies& copies, QList<Pending>& pending)
    {
        const auto shipped = readAll(source_.filePath(relative), &counts_);
        if (!shipped)
            return fail(QStringLiteral("Nie można odczytać pliku %1").arg(source_.filePath(relative)));
        const QByteArray shippedHash = sha1(*shipped);
        const QString targetPath = target_.filePath(relative);

        if (QFileInfo::exists(targetPath)) {
            const auto current = readAll(targetPath, &counts_);
            if (!current)
                return fail(QStringLiteral("Nie można odczytać pliku %1").arg(targetPath));
            const QByteArray currentHash = sha1(*current);
            if (currentHash == shippedHash)
                return record(relative, shippedHash);
            // Only a file we copied and nobody touched since may be replaced.
            if (manifest_.value(relative) != currentHash)
                return;
        }
        if (!copies.stage(targetPath, *shipped))
            return fail(QStringLiteral("Nie można zapisać pliku %1").arg(targetPath));
        pending.append({relative, shippedHash});
    }

    void record(const QString& relative, const QByteArray& hash)
    {
        if (manifest_.value(relative) == hash)
            return;
        manifest_.insert(relative, hash);
        changed_ = true;
    }

    void setFolderDigest(const QString& key, const QByteArray& digest)
    {
        if (digest.isEmpty()) {
            if (manifest_.remove(key) > 0)
                changed_ = true;
            return;
        }
        record(key, digest);
    }

    void fail(const QString& message)
    {
        if (firstError_.isEmpty())
            firstError_ = message;
    }

    ResourceSyncCounts& counts_;
    QDir source_;
    QDir target_;
    QString manifestPath_;
    Manifest manifest_;
    bool changed_ = false;
    QString firstError_;
};

} // namespace

bool syncResources(const QString& sourceRoot, const QString& targetRoot, const QStringList& trees,
                   QString* error, ResourceSyncCounts* counts)
{
    QList<ShippedTree> shipped;
    for (const QString& name : trees)
        shipped.append({sourceRoot, name});
    return syncResources(shipped, targetRoot, error, counts);
}

bool syncResources(const QList<ShippedTree>& trees, const QString& targetRoot, QString* error,
                   ResourceSyncCounts* counts)
{
    ResourceSyncCounts ignored;
    Sync sync(targetRoot, counts ? *counts : ignored);
    for (const ShippedTree& t : trees)
        sync.tree(t.sourceRoot, t.tree);
    return sync.finish(error);
}

} // namespace tvx

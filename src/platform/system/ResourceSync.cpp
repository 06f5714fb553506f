#include "platform/system/ResourceSync.h"

#include "platform/system/SafeFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <optional>

namespace tvx {

namespace {

using Manifest = QMap<QString, QByteArray>; // relative path -> SHA-1 hex

QByteArray sha1(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
}

std::optional<QByteArray> readAll(const QString& path)
{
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

bool writeFile(const QString& path, const QByteArray& content)
{
    return writeFileSafely(path, content);
}

bool writeManifest(const QString& path, const Manifest& manifest)
{
    QByteArray content;
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it)
        content += it.value() + ' ' + it.key().toUtf8() + '\n';
    return writeFile(path, content);
}

class Sync {
public:
    Sync(const QString& sourceRoot, const QString& targetRoot)
        : source_(sourceRoot), target_(targetRoot),
          manifestPath_(target_.filePath(QLatin1String(resourceManifestName))),
          manifest_(readManifest(manifestPath_))
    {
    }

    void tree(const QString& name)
    {
        if (!QFileInfo(source_.filePath(name)).isDir())
            return;
        QDirIterator it(source_.filePath(name), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            file(source_.relativeFilePath(it.next()));
    }

    bool finish(QString* error)
    {
        if (changed_ && !writeManifest(manifestPath_, manifest_))
            fail(QStringLiteral("Nie można zapisać pliku %1").arg(manifestPath_));
        if (error && !firstError_.isEmpty())
            *error = firstError_;
        return firstError_.isEmpty();
    }

private:
    void file(const QString& relative)
    {
        const auto shipped = readAll(source_.filePath(relative));
        if (!shipped)
            return fail(QStringLiteral("Nie można odczytać pliku %1").arg(source_.filePath(relative)));
        const QByteArray shippedHash = sha1(*shipped);
        const QString targetPath = target_.filePath(relative);

        if (QFileInfo::exists(targetPath)) {
            const auto current = readAll(targetPath);
            if (!current)
                return fail(QStringLiteral("Nie można odczytać pliku %1").arg(targetPath));
            const QByteArray currentHash = sha1(*current);
            if (currentHash == shippedHash)
                return record(relative, shippedHash);
            // Only a file we copied and nobody touched since may be replaced.
            if (manifest_.value(relative) != currentHash)
                return;
        }
        if (!QDir().mkpath(QFileInfo(targetPath).path()) || !writeFile(targetPath, *shipped))
            return fail(QStringLiteral("Nie można zapisać pliku %1").arg(targetPath));
        record(relative, shippedHash);
    }

    void record(const QString& relative, const QByteArray& hash)
    {
        if (manifest_.value(relative) == hash)
            return;
        manifest_.insert(relative, hash);
        changed_ = true;
    }

    void fail(const QString& message)
    {
        if (firstError_.isEmpty())
            firstError_ = message;
    }

    QDir source_;
    QDir target_;
    QString manifestPath_;
    Manifest manifest_;
    bool changed_ = false;
    QString firstError_;
};

} // namespace

bool syncResources(const QString& sourceRoot, const QString& targetRoot, const QStringList& trees,
                   QString* error)
{
    Sync sync(sourceRoot, targetRoot);
    for (const QString& name : trees)
        sync.tree(name);
    return sync.finish(error);
}

} // namespace tvx

#include "platform/system/SafeFileWriter.h"

#include "platform/system/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace tvx {

namespace {

/// The reason of a failed system call in words a user understands; Qt's own
/// text (English) for the rare ones.
QString reasonFor(int code, const QString& fallback)
{
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("brak miejsca na dysku");
    case EFBIG:
        return QStringLiteral("plik przekracza dopuszczalny rozmiar");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień do zapisu w tym folderze");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("folder nie istnieje");
    case EROFS:
        return QStringLiteral("dysk jest tylko do odczytu");
    case EIO:
        return QStringLiteral("błąd wejścia-wyjścia dysku");
    case EISDIR:
        return QStringLiteral("pod tą nazwą jest folder");
    case EBUSY:
        return QStringLiteral("plik jest otwarty w innym programie");
    default:
        return fallback;
    }
}

/// The same for a failure Qt has already turned into text: Qt describes a
/// system error by the system's own words for its code.
QString reasonForText(const QString& qtText)
{
    for (int code : {ENOSPC,
#ifdef EDQUOT
                     EDQUOT,
#endif
                     EFBIG, EACCES, EPERM, ENOENT, ENOTDIR, EROFS, EIO, EISDIR, EBUSY})
        if (qtText == QString::fromLocal8Bit(std::strerror(code)))
            return reasonFor(code, qtText);
    return qtText;
}

/// The file a write to `target` must replace: a symbolic link (an ini file
/// kept elsewhere, say) is followed, so the link stays a link.
QString fileToReplace(const QString& target)
{
    const QFileInfo info(target);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& target) : target_(fileToReplace(target))
{
    const QFileInfo info(target_);
    // Hidden, beside the target: the rename stays on one file system.
    temp_.setFileTemplate(
        QDir(info.absolutePath()).filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
    temp_.setAutoRemove(true);
}

SafeFileWriter::~SafeFileWriter() = default;

qint64 SafeFileWriter::TempFile::writeData(const char* data, qint64 len)
{
    sys::clearLastError();
    const qint64 written = QTemporaryFile::writeData(data, len);
    if (written != len && failedWrite == 0) {
        const int code = sys::lastError();
        failedWrite = code > 0 ? code : -1;
    }
    return written;
}

bool SafeFileWriter::fail(const QString& reason)
{
    error_ = QStringLiteral("Nie można zapisać pliku %1: %2.").arg(QDir::toNativeSeparators(target_), reason);
    if (temp_.isOpen())
        temp_.close();
    if (!temp_.fileName().isEmpty())
        temp_.remove();
    return false;
}

bool SafeFileWriter::open()
{
    if (QFileInfo(target_).isDir())
        return fail(reasonFor(EISDIR, {}));
    if (!temp_.openForWriting())
        return fail(reasonForText(temp_.errorString()));
    return true;
}

QIODevice* SafeFileWriter::device()
{
    return &temp_;
}

void SafeFileWriter::startWriteBack()
{
    if (!temp_.isOpen())
        return;
    const qint64 written = temp_.pos();
    // Only a hint: where the system cannot, commit()'s flush does it all.
    if (written > handedOver_ && sys::startWriteBack(temp_, handedOver_, written - handedOver_))
        handedOver_ = written;
}

bool SafeFileWriter::commit(const Check& check)
{
    if (!temp_.isOpen())
        return fail(error_.isEmpty() ? QStringLiteral("plik nie został otwarty") : error_);
    // A write that failed earlier (a full disk in the middle) was remembered.
    if (temp_.failedWrite != 0)
        return fail(reasonFor(temp_.failedWrite, QStringLiteral("zapisano tylko część pliku")));
    if (!temp_.flush() || temp_.error() != QFileDevice::NoError)
        return fail(reasonForText(temp_.errorString()));
    if (!sys::flushToDisk(temp_))
        return fail(reasonFor(sys::lastError(), QStringLiteral("zapis na dysk nie powiódł się")));
    temp_.close();
    // QTemporaryFile keeps its file open after close(), until it is given a
    // name again; Windows renames no open file.
    const QString written = temp_.fileName();
    temp_.setFileName(written);
    if (check) {
        const QString problem = check(written);
        if (!problem.isEmpty())
            return fail(problem);
    }
    const QFileInfo existing(target_);
    QFile::setPermissions(written,
                          existing.exists() ? QFile::permissions(target_) : sys::newFilePermissions());
    if (!sys::replaceFile(written, target_))
        return fail(reasonFor(sys::lastError(), QStringLiteral("nie można zastąpić poprzedniego pliku")));
    temp_.setAutoRemove(false);
    error_.clear();
    return true;
}

bool writeFileSafely(const QString& path, const QByteArray& content, QString* error)
{
    SafeFileWriter writer(path);
    bool ok = writer.open();
    if (ok) {
        // A failed write is remembered by the device; commit reports it.
        writer.device()->write(content);
        ok = writer.commit([&content](const QString& written) {
            return QFileInfo(written).size() == content.size() ? QString()
                                                               : QStringLiteral("zapisano tylko część pliku");
        });
    }
    if (!ok && error)
        *error = writer.error();
    return ok;
}

} // namespace tvx

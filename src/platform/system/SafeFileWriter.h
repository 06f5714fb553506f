#pragma once

#include <QString>
#include <QTemporaryFile>

#include <functional>

class QIODevice;

namespace tvx {

/// Writes one file so that a failure never costs the file that was there.
/// Everything goes into a temporary file beside the target; only when it was
/// written completely, flushed to the disk and passed its check does it take
/// the target's name (a rename, so a reader sees the old file or the new one,
/// never a half). A failure (full disk, no permission, a folder that does not
/// exist, a check that refuses the content, a crash on the way) leaves the
/// previous file as it was and no temporary file behind.
///
/// Every file the program writes goes through this class: test reports,
/// exports, archives, PDF files, the configuration files.
class SafeFileWriter {
public:
    /// Checks the finished temporary file at `path`; an empty text accepts it,
    /// any other text says in Polish what is wrong with it.
    using Check = std::function<QString(const QString& path)>;

    explicit SafeFileWriter(const QString& target);
    /// Removes the temporary file unless it was committed.
    ~SafeFileWriter();

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    /// Creates the temporary file beside the target. False with error() set.
    bool open();
    /// Where to write, after a successful open().
    QIODevice* device();

    /// Asks the system to start putting what was written so far on the disk,
    /// so that commit() of a large file waits only for the last part.
    void startWriteBack();

    /// Finishes the file: false when any write failed, when it cannot be
    /// flushed to the disk, when `check` refuses it or when it cannot take the
    /// target's name; then the target is left untouched. An existing target's
    /// permissions are kept.
    bool commit(const Check& check = {});

    /// Why the last step failed, in Polish, naming the target file.
    QString error() const { return error_; }

private:
    /// The temporary file, unbuffered, remembering the first write that did
    /// not write everything (a full disk may take part of a block silently).
    class TempFile : public QTemporaryFile {
    public:
        bool openForWriting() { return open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
        int failedWrite = 0; ///< errno of the first short write, -1 when unknown
    protected:
        qint64 writeData(const char* data, qint64 len) override;
    };

    bool fail(const QString& reason);

    QString target_;
    TempFile temp_;
    QString error_;
    qint64 handedOver_ = 0; ///< bytes already given to the disk by startWriteBack()
};

/// Writes `content` to `path` by the rules of SafeFileWriter. False with the
/// Polish reason in `error`.
bool writeFileSafely(const QString& path, const QByteArray& content, QString* error = nullptr);

} // namespace tvx

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

struct px_doc;

namespace tvx::import {

class MemoFile;

/// A table file that cannot be read; the message is Polish and names the file.
class ParadoxError : public std::runtime_error {
public:
    explicit ParadoxError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

/// The kinds of a Paradox field, as the table header records them.
enum class SourceType {
    Alpha,
    Date,
    Short,
    Long,
    Currency,
    Number,
    Logical,
    Memo,
    Blob,
    FormattedMemo,
    Ole,
    Graphic,
    Time,
    Timestamp,
    AutoInc,
    Bcd,
    Bytes,
    Unknown
};

/// The Polish name of a Paradox field type, for the import report.
QString sourceTypeName(SourceType type);

struct SourceField {
    QString name;
    SourceType type = SourceType::Unknown;
    int length = 0;
    int decimals = 0; ///< BCD: digits after the point
    /// Memo, blob, formatted memo, OLE or graphic: the value lives in the .MB file.
    bool isBlob() const;
};

/// One value of a record as the file holds it, before any conversion.
struct SourceValue {
    enum Kind { Null, Integer, Number, Bytes };
    Kind kind = Null;
    qint64 integer = 0; ///< Short, Long, AutoInc, Logical; Date in days from 1.1.0001 (= 1); Time in ms
    double number = 0;  ///< Number, Currency; Timestamp in ms from 1.1.0001
    QByteArray bytes;   ///< Alpha, memos and blobs (raw, in the table's code page), BCD as text
};

/// One Paradox table file opened for reading with pxlib; the only place that
/// talks to pxlib. Memos and blobs come from MemoFile. The file's header is checked before pxlib reads it, so
/// a damaged or cut file is refused with a message instead of being trusted.
class ParadoxFile {
public:
    /// Opens `path`; throws ParadoxError when it is not a whole Paradox table.
    explicit ParadoxFile(const QString& path);
    ~ParadoxFile();
    ParadoxFile(const ParadoxFile&) = delete;
    ParadoxFile& operator=(const ParadoxFile&) = delete;

    const QString& path() const { return path_; }
    int recordCount() const { return records_; }
    /// The code page recorded in the header (1250, 852 ...).
    int codePage() const { return codePage_; }
    /// The header's auto-increment counter: the last number it gave out.
    qint64 autoIncrement() const { return autoIncrement_; }
    const std::vector<SourceField>& fields() const { return fields_; }
    bool hasBlobFields() const;

    /// Reads memos and blobs from the .MB file at `path`; throws ParadoxError.
    void attachMemoFile(const QString& path);

    /// Reads record `index` (from 0). Throws ParadoxError when it cannot be read.
    void read(int index, std::vector<SourceValue>& values);

private:
    static void onError(px_doc* doc, int level, const char* message, void* self);
    QString lastErrors();
    void readField(const SourceField& field, char* data, SourceValue& out);

    QString path_;
    px_doc* doc_ = nullptr;
    int records_ = 0;
    int codePage_ = 0;
    qint64 autoIncrement_ = 0;
    std::vector<SourceField> fields_;
    QByteArray record_;
    std::unique_ptr<MemoFile> memos_;
    QStringList errors_;
};

} // namespace tvx::import

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tvx::import {

/// The memo and blob file (.MB) beside a Paradox table. Read here rather
/// than through pxlib: the pxlib of Debian 12 (0.6.8) aborts the process
/// when it opens a blob file (a stack overflow in its header read, mended
/// upstream only later), and a damaged memo file must be reported, never
/// followed outside its bounds.
class MemoFile {
public:
    /// Opens `path`; throws ParadoxError when it cannot be read.
    explicit MemoFile(const QString& path);

    /// The value of a memo, blob or graphic field from its bytes in the
    /// record (`field`, the field's whole width: the value's beginning, then
    /// its place in this file, its length and a modification number).
    /// `graphic`: the value carries the 8-byte prefix of a graphic field.
    /// Throws ParadoxError when the record points outside this file or at a
    /// block that holds no such value.
    QByteArray value(const QByteArray& field, bool graphic);

private:
    QByteArray readAt(qint64 offset, qint64 length);

    QString name_;
    QFile file_;
};

/// The value of a memo field that fits in its record, or an empty array
/// when it lies in the .MB file (`inFile` set then).
QByteArray valueInRecord(const QByteArray& field, bool graphic, bool* inFile);

} // namespace tvx::import

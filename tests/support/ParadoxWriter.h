#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

struct px_doc;

namespace tvx::test {

/// A field of a Paradox table written for a test: its name, its pxlib type
/// (pxfAlpha, pxfLong ...) and its width in bytes.
struct PxField {
    QString name;
    char type;
    int length;
};

/// Writes a Paradox table with pxlib's own writer, as the laboratory's old
/// program would have left it: text as raw bytes of the table's code page
/// (QByteArray), or a QString encoded as cp1250; numbers, dates (QDate) and
/// logicals (bool); a null QVariant leaves the field empty. A memo field's
/// value longer than its place in the record goes into the .MB file beside.
class ParadoxWriter {
public:
    ParadoxWriter(const QString& path, const std::vector<PxField>& fields, int codePage = 1250);
    ~ParadoxWriter();
    ParadoxWriter(const ParadoxWriter&) = delete;
    ParadoxWriter& operator=(const ParadoxWriter&) = delete;

    void row(const std::vector<QVariant>& values);
    /// The header's auto-increment counter (the last number handed out).
    void setAutoIncrement(int last);
    /// Writes the header and closes the file (also done by the destructor).
    void close();

private:
    px_doc* doc_ = nullptr;
    std::vector<PxField> fields_;
    QByteArray record_;
};

/// The Paradox day number of `date` (1 January of year 1 is day 1).
qint64 paradoxDay(int year, int month, int day);

} // namespace tvx::test

#pragma once

#include "FieldDef.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace tvx::data {

class DataSet;

/// A handle to one field of a dataset's current record. Reading a null as a
/// number gives 0 and as text gives ""; `isNull` tells them apart.
class Field {
public:
    Field(DataSet* ds, int index) : ds_(ds), index_(index) {}

    const FieldDef& def() const;
    const QString& name() const { return def().name; }

    QVariant value() const;
    bool isNull() const;
    QString asString() const; ///< raw text; numbers in general form with a decimal comma, dates dd.MM.yyyy
    double asFloat() const;
    int asInteger() const;
    qint64 asInt64() const;
    bool asBool() const;
    QDate asDate() const;
    QTime asTime() const;
    QByteArray asBytes() const;
    /// The text shown in grids and edits: the display format, boolean texts
    /// ("Tak"/"Nie", "Sprawny"/"Nie sprawny", empty for null).
    QString displayText() const;

    /// Only in Edit or Insert state; throws DatabaseError otherwise. An empty
    /// text is stored as NULL.
    void setValue(const QVariant& v) const;
    /// Sets from typed text: numbers strictly with a decimal comma, dates as
    /// dd.MM.yyyy, booleans true exactly for their true text. Throws
    /// DatabaseError for text that is not a valid value of the field's type.
    void setText(const QString& text) const;
    void clear() const { setValue(QVariant()); }

private:
    DataSet* ds_;
    int index_;
};

/// Converts a value read from SQLite or set by the program to the canonical
/// QVariant type of a field (QString, qint64, double, bool, QDate, QTime,
/// QByteArray; an empty text becomes null).
QVariant normalizedValue(FieldType type, const QVariant& v);
/// The value as SQLite stores it (dates as ISO text, booleans as 0/1).
QVariant storageValue(FieldType type, const QVariant& v);
/// The text a grid or edit shows for `value` of field `def` (see Field::displayText).
QString displayTextOf(const FieldDef& def, const QVariant& value);
/// The raw text of `value` (see Field::asString).
QString textOf(const FieldDef& def, const QVariant& value);

} // namespace tvx::data

#pragma once

#include <QString>
#include <QStringList>

namespace tvx::data {

/// Field types as the laboratory tables use them. Booleans are stored as 0/1,
/// dates as ISO text (yyyy-MM-dd), graphics as blobs.
enum class FieldType {
    AutoInc, ///< auto-increment integer key, read-only to the program
    Text,    ///< text of at most `size` characters (0 = unlimited)
    Memo,    ///< unlimited text
    Integer, ///< 32-bit signed integer
    Short,   ///< 16-bit signed integer
    Float,   ///< double-precision number
    Boolean, ///< true, false or empty
    Date,    ///< calendar date without time
    Time,    ///< time of day (hh:mm)
    Graphic, ///< bitmap stored as a blob
};

/// A field computed from another table when a row is read: the value of
/// `resultField` in the row of `lookupTable` whose `lookupKey` equals this
/// table's `keyField`. Lookup fields are never stored.
struct LookupDef {
    QString keyField;
    QString lookupTable;
    QString lookupKey;
    QString resultField;
};

/// One field of a table.
struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;           ///< characters, for Text
    bool required = false;  ///< refused empty on post: "Field 'X' must have a value"
    QString notNullMessage; ///< non-empty: an empty value is refused with this message
    QString displayLabel;
    QString displayFormat; ///< the program's format strings: "0.00", "dd/mm/yyyy" ...
    QString trueText;      ///< boolean display texts, e.g. "Tak" / "Nie"
    QString falseText;
    bool readOnly = false; ///< the program never writes it
    bool isLookup = false;
    LookupDef lookup;

    bool isStored() const { return !isLookup; }
    bool mustHaveValue() const { return required || !notNullMessage.isEmpty(); }

    // Fluent setters, so schema declarations read as one line per field.
    FieldDef& req()
    {
        required = true;
        return *this;
    }
    FieldDef& notNull(const QString& message)
    {
        notNullMessage = message;
        return *this;
    }
    FieldDef& label(const QString& l)
    {
        displayLabel = l;
        return *this;
    }
    FieldDef& format(const QString& f)
    {
        displayFormat = f;
        return *this;
    }
    FieldDef& boolTexts(const QString& t, const QString& f)
    {
        trueText = t;
        falseText = f;
        return *this;
    }
};

/// A secondary index: `name` is the logical name the program uses
/// ("NrKlienta"); the physical SQLite index is "<TABLE>_<name>".
struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
};

} // namespace tvx::data

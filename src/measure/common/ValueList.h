#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// Value lists: the text of a results cell holding several measured values,
/// such as "85,2; 86 87". Pure functions; no widgets, no SQL.
namespace tvx::measure {

/// Which characters a domain keeps in an item besides the digits and the
/// decimal comma ','.
enum class ValueListVariant {
    Plain, ///< nothing else (noise, vibration, lighting, direct-reading chemistry, ventilation)
    Slash, ///< also '/' (environmental noise)
    Minus, ///< also '-' (microclimate)
};

/// The items of a value-list text: a space, any other white space or ';' ends
/// an item; empty items are dropped; "85,2; 86 87" gives "85,2", "86", "87",
/// and a text of separators only gives none. An item is kept as typed, so a
/// character that has no place in a value ("85.2", "8x") stays in it and
/// makes the item bad for parseValueList instead of being silently dropped
/// (dropping the point would turn 85,2 dB into 852 dB).
QStringList splitValueList(const QString& text);

/// The first item of a value list that is not a number.
struct ValueListBadItem {
    int index = 0; ///< 0-based position among the items of splitValueList
    QString text;  ///< the item as typed

    bool operator==(const ValueListBadItem&) const = default;
};

/// The numbers of a value list, or its first bad item.
struct ParsedValueList {
    QList<double> values;                ///< every item, in order; empty when `bad` is set
    std::optional<ValueListBadItem> bad; ///< the first item that is not a number

    bool ok() const { return !bad.has_value(); }
};

/// Reads every item of `text` strictly: an item may hold only digits, ',' and
/// the variant's extra character, and must then be a number for
/// tvx::formats::parseNumber ("1,,2", "," and "1,2,3" are bad; "5," is 5 and
/// ",5" is 0,5). With ValueListVariant::Slash an item holding '/' is not a
/// number and is reported bad: domains with fractions read splitValueList
/// themselves. A text with no items gives no values and no bad item; whether
/// an empty list is acceptable is the caller's rule.
ParsedValueList parseValueList(const QString& text, ValueListVariant variant = ValueListVariant::Plain);

} // namespace tvx::measure

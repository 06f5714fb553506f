#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

/// The one place that turns numbers, dates and times into the text a user sees
/// and back. The program's formats are fixed and never taken from the system
/// locale: dates "dd.MM.yyyy", times "hh:mm", the decimal comma. Numbers are
/// rounded half away from zero on their 15-significant-digit decimal form, so
/// a value shows the way a person rounding its printed digits by hand expects
/// (0,7/0,8 is stored as 0,87499999999999989 and still shows "0,88").
/// Infinite and NaN values have no text: every number formatter gives "".
namespace tvx::formats {

/// "dd.MM.yyyy"; "" for a null date.
QString date(const QDate& value);

/// "hh:mm"; "" for a null time.
QString time(const QTime& value);

/// Reads a typed date: day, month and four-digit year separated by '.', one
/// or two digits for day and month ("1.2.2024", "01.02.2024"). Surrounding
/// spaces are ignored; anything else, or a date that does not exist
/// ("31.02.2024"), gives nullopt.
std::optional<QDate> parseDate(const QString& text);

/// Reads a typed time "h:mm" or "hh:mm", optionally with ":ss". Surrounding
/// spaces are ignored; nullopt for anything else or an impossible time.
std::optional<QTime> parseTime(const QString& text);

/// Exactly `decimals` decimals (negative counts as 0) with the decimal comma;
/// "0,13" for 0.125 at two places. A value that rounds to zero has no sign.
QString fixed(double value, int decimals);

/// How many decimals `value` needs to be written exactly as it reads (its
/// 15-significant-digit form without trailing zeros): 0 for 12, 3 for 12,305.
/// At most `maximum`; 0 for infinite and NaN values.
int decimalsNeeded(double value, int maximum);

/// The decimals that write every one of `values` exactly and all of them
/// alike, as a table's column of typed measurements is printed ("12,300"
/// beside "12,405"): decimalsNeeded() of the most precise value, at least
/// `minimum`, at most `maximum`.
int commonDecimals(const QList<double>& values, int minimum, int maximum);

/// The general number text: up to 15 significant digits, no trailing zeros,
/// decimal comma; magnitudes from 1e-5 up to (not including) 1e15 never use an
/// exponent, others are written like "1,5E20" or "1E-6".
QString general(double value);

/// Formats with one of the program's display patterns, in which '.' stands for
/// the decimal comma: '0' is a digit always shown, '#' a digit shown only when
/// it is significant ("0" integer, "0.00" two decimals, "0.#" at most one,
/// "#0.####" at most four, "#.0" gives ",5" for 0.5). The decimal comma is
/// written only when a decimal digit follows it. Text outside the digits, or
/// inside quotes, is copied as it stands, with the minus sign placed before the
/// digits. ',' (digit grouping) is accepted and ignored: the program never
/// groups digits. An empty pattern gives general().
QString number(double value, const QString& pattern);

/// Formats a date with a pattern such as "dd/mm/yyyy", where '/' stands for
/// the date separator '.', "d"/"dd" is the day, "m"/"mm" the month and
/// "yy"/"yyyy" the year (letters in any case); quoted text and other characters
/// are copied. "" for a null date.
QString dateWithPattern(const QDate& value, const QString& pattern);

/// The display pattern for `places` decimals: "0" for none, else "0." followed
/// by that many zeros ("0.00" for two).
QString decimalPlacesPattern(int places);

/// Reads a typed number strictly: surrounding spaces, an optional sign, digits
/// and at most one decimal separator. Both ',' and '.' are taken as the
/// decimal separator, because users paste values from other programs; there
/// are no digit-group separators, so "1.234" is 1,234. A missing side of the
/// separator counts as zero (",5" is 0,5 and "5," is 5), but there must be at
/// least one digit. nullopt for "", "-", "1,,2", "1,2,3", "1e5", "abc" and
/// values too large for a double.
std::optional<double> parseNumber(const QString& text);

} // namespace tvx::formats

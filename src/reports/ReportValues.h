#pragma once

#include "measure/kit/ReportDescription.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tvx::data {
class DataSet;
class Field;
} // namespace tvx::data

/// The texts the test report writes for numbers and dates. Every number goes
/// through tvx::formats (decimal comma, rounding half away from zero); a
/// missing value is written as a dash text.
namespace tvx::reports::values {

/// "---": the text of a missing value.
inline const QString kNull = QStringLiteral("---");

/// The value of a field, or nullopt when it is null.
std::optional<double> of(const data::Field& field);

/// A measured value: `decimals` places ("V"); `nullText` when missing.
QString measured(std::optional<double> value, int decimals, const QString& nullText = kNull);
/// Its uncertainty ("U"): "(+0,5)" when `oblNiepRozsz` is 3 (one-sided
/// expanded uncertainty), "±0,5" otherwise; `nullText` when missing.
QString uncertainty(std::optional<double> value, int decimals, int oblNiepRozsz,
                    const QString& nullText = kNull);
/// The decimals of the typed measurements `field` of `rows`: those its most
/// precise value needs, at least `minimum` (ReportFormat::Typed).
int typedDecimals(const data::DataSet& rows, const QString& field, int minimum);

/// A number in its shortest exact form ("G"), e.g. a limit value.
QString general(std::optional<double> value, const QString& nullText = kNull);
/// A date "dd.MM.yyyy"; `nullText` for a null date.
QString date(const QDate& value, const QString& nullText = kNull);

/// The method's decimals and uncertainty mode a value is written with.
struct Places {
    int value = 1;    ///< WynikMiejsc
    int multiple = 2; ///< KrotnoscMiejsc
    int kind = 2;     ///< OblNiepRozsz
};
/// `field` written as `value` asks (its format and its text for a null).
QString formatted(const measure::ReportValue& value, const data::Field& field, const Places& places);

/// A judgement against a requirement: "TAK" when `value` meets `limit` (at
/// least it, or with `atMost` at most it), "NIE" otherwise; `nullText` when
/// either is missing. A value equal to the limit meets it; a difference
/// within the last digits of a double (the mean of 300,1 and 299,9 against
/// 300) counts as equal.
QString judgement(std::optional<double> value, std::optional<double> limit, bool atMost,
                  const QString& nullText = QStringLiteral("--"));

/// What the uncertainty after "±" or "+" means, by the method's OblNiepRozsz.
QString uncertaintyStatement(int oblNiepRozsz);

/// "PODWYKONASWTO BADAŃ: " and the subcontractor; "" when there is none.
QString subcontracting(const QString& subcontractor);

} // namespace tvx::reports::values

/*
 * Guards calculation outcomes against numbers that are not finite before they can be stored.
 * nonFinite walks a QVariant depth-first and builds a place name with dots for map keys and
 * brackets for list items. nonFiniteResult checks a successful outcome in a fixed order: position
 * fields, then computed rows table by table, then the intermediate value. errorFor turns the first
 * hit into a CalcError. withFiniteResults wraps a Calculation so that every outcome meets this
 * check, and an outcome that fails it is emptied.
 */
#include "FiniteResults.h"

#include <cmath>

namespace tvx::measure {

namespace {

/// The first non-finite number in `value` (nested lists and maps included),
/// with the place inside it; nullopt when there is none.
std::optional<std::pair<QString, double>> nonFinite(const QVariant& value, const QString& place)
{
    // Only Double and Float are tested for finiteness; every other type falls through to nullopt
    // unless it is a list or map.
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double d = value.toDouble();
        return std::isfinite(d) ? std::nullopt : std::optional(std::pair(place, d));
    }
    if (type == QMetaType::QVariantList) {
        const QVariantList items = value.toList();
        // List places are one-based: element 0 under place "x" is reported as "x[1]".
        for (qsizetype i = 0; i < items.size(); ++i)
            if (auto found = nonFinite(items[i], QStringLiteral("%1[%2]").arg(place).arg(i + 1)))
                return found;
    }
    if (type == QMetaType::QVariantMap) {
        const QVariantMap items = value.toMap();
        // A top-level map (empty place) uses the bare key, while a nested one joins with a dot, so
        // key "b" under place "a" gives "a.b"; QVariantMap iterates in key order, so the same
        // value is always found first.
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            if (auto found =
                    nonFinite(it.value(), place.isEmpty() ? it.key() : place + QLatin1Char('.') + it.key()))
                return found;
    }
    return std::nullopt;
}

QString spoken(double value)
{
    // NaN is tested first because value > 0 is false for NaN, so the ternary below would otherwise
    // call it minus infinity.
    if (std::isnan(value))
        return QStringLiteral("nie jest liczbą");
    return value > 0 ? QStringLiteral("nieskończoność") : QStringLiteral("minus nieskończoność");
}

CalcError errorFor(const QString& field, double value, const QString& where, int row = 0,
                   const QString& table = {})
{
    // The column argument is always 0; row and table are set only for a value found in a computed
    // row.
    return CalcError(
        QStringLiteral("Obliczenie nie dało liczby: %1 %2 = %3. Sprawdź dane wejściowe (zbyt duże "
                       "albo zerowe wartości); wyniki nie zostały zapisane.")
            .arg(where, field, spoken(value)),
        field, 0, row, table);
}

} // namespace

std::optional<CalcError> nonFiniteResult(const CalcOutcome& outcome)
{
    // A failed outcome already carries its own error and is passed through unchanged.
    if (!outcome.ok())
        return std::nullopt;
    for (auto it = outcome.position.cbegin(); it != outcome.position.cend(); ++it)
        if (const auto found = nonFinite(it.value(), it.key()))
            return errorFor(found->first, found->second, QStringLiteral("wynik stanowiska"));
    QStringList tables = outcome.rows.keys();
    // The table names are sorted so the first reported table does not depend on the order keys()
    // gives.
    tables.sort();
    for (const QString& table : tables) {
        const QList<FieldValues>& rows = outcome.rows[table];
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (auto it = rows[r].cbegin(); it != rows[r].cend(); ++it)
                if (const auto found = nonFinite(it.value(), it.key()))
                    return errorFor(found->first, found->second,
                                    QStringLiteral("wiersz %1 tabeli %2, pole").arg(r + 1).arg(table),
                                    int(r + 1), table);
    }
    if (const auto found = nonFinite(outcome.intermediate, QString()))
        return errorFor(found->first, found->second, QStringLiteral("wartość pośrednia"));
    return std::nullopt;
}

Calculation withFiniteResults(Calculation calculation)
{
    // An empty Calculation is returned unwrapped, so callers can still test it for emptiness.
    if (!calculation)
        return calculation;
    return [calculation = std::move(calculation)](const CalcRequest& request) {
        CalcOutcome outcome = calculation(request);
        if (std::optional<CalcError> error = nonFiniteResult(outcome)) {
            outcome.error = std::move(error);
            // Every result and note is dropped so nothing from the rejected run remains to be
            // stored or shown.
            outcome.position.clear();
            outcome.rows.clear();
            outcome.intermediate.clear();
            outcome.notes.clear();
        }
        return outcome;
    };
}

} // namespace tvx::measure

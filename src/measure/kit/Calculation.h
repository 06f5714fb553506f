#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

/// What every domain's "Oblicz" reads and writes, in field values. A domain
/// keeps a typed, pure calculator (inputs struct -> results struct) and one
/// adapter of this shape around it; the shared plumbing reads a position and
/// its rows into a CalcRequest, and stores a successful CalcOutcome in one
/// transaction. The same adapter serves "Oblicz", `tervenix-cli calc` and the
/// sample data.
namespace tvx::measure {

/// Stored values by field name. An invalid (null) QVariant written back
/// clears the field.
using FieldValues = QVariantMap;

/// One position and its rows, as stored.
struct CalcRequest {
    MethodSettings method;
    FieldValues position;
    /// Detail table name -> the position's rows of that table, in the order of
    /// the table's link index (each row includes its NumerRec).
    QHash<QString, QList<FieldValues>> rows;
};

/// The outcome of one computation. When `error` is set nothing may be stored.
struct CalcOutcome {
    QList<CalcError> warnings; ///< shown, in order, before the error or the results
    QStringList notes;         ///< one-button notes shown after the results are stored
    std::optional<CalcError> error;

    FieldValues position; ///< the position fields the computation writes
    /// Detail table name -> one entry per request row of that table, same
    /// order: the fields the computation writes into that row.
    QHash<QString, QList<FieldValues>> rows;
    /// Intermediate values (budget terms, coverage factor) for a reader who
    /// follows the computation; never stored.
    QVariantMap intermediate;

    bool ok() const { return !error.has_value(); }
};

using Calculation = std::function<CalcOutcome(const CalcRequest&)>;

} // namespace tvx::measure

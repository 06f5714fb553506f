#pragma once

#include "measure/dust/DustRules.h"
#include "measure/kit/Calculation.h"

#include <QList>

/// Reading stored values into the dust calculators' inputs and writing their
/// indices back, where the personal sampling and the fibre domain store alike.
namespace tvx::measure::dust {

/// The control filters of `table` in row order (Mo, Mk; NaN when empty).
QList<ControlFilter> controlFilters(const CalcRequest& request, const char* table);

/// A fraction's index into the position: Te, Cw, UCw and KCw with `suffix` ("C", "R").
void storeFractionIndex(FieldValues& position, const FractionIndex& index, const char* suffix);

/// The two indices as numbers among the intermediate results (CwCValue, CwRValue), where computed.
void noteIndexValues(QVariantMap& intermediate, const FractionIndex& total, const FractionIndex& second);

} // namespace tvx::measure::dust

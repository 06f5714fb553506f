#pragma once

#include "NoiseCalculator.h"

#include <QList>
#include <QPair>
#include <QString>

namespace tvx::data {
class DataSet;
class Table;
} // namespace tvx::data

namespace tvx::measure {
struct MethodSettings;
}

/// Between the noise forms and the calculator: what "Oblicz" reads from the
/// tables and what it writes back. No arithmetic here.
namespace tvx::measure::noise {

/// The method fields the computation uses.
NoiseMethod noiseMethod(const MethodSettings& method);

/// The task rows of `rows` (HALWYNIKI of one position) as typed, in table order.
QList<NoiseTaskRow> noiseTaskRows(const data::DataSet& rows);

/// The position fields "Oblicz" stores, by HALZLEC field name.
QList<QPair<QString, double>> positionValues(const NoiseResult& result);
/// The computed columns of one task row, by HALWYNIKI field name.
QList<QPair<QString, double>> taskValues(const NoiseTaskResult& row);

/// Writes `result` into the task rows of `rows` (in table order, one result
/// per row) and into the current record of `positions`, in one transaction:
/// either every value is stored or, when any write fails, none is and both
/// tables show what is stored again; the failure is then rethrown. Throws
/// std::logic_error when the rows no longer match the result.
void storeNoiseResult(data::Table& positions, data::Table& rows, const NoiseResult& result);

} // namespace tvx::measure::noise

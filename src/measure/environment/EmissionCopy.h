#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tvx::data {
class Connection;
}

/// "Kopiuj" of environmental noise emission: another order's plant
/// description with its sources and points.
namespace tvx::measure::environment {

/// The descriptions of every client's HZ scope lines, newest order first,
/// then by client: NazwaSkrocona, Adres, NumerEwidencyjnyZlecania,
/// DataPrzyjecia, NrZlecenia, NrMetody, DataBadan and NumerRec (the
/// description). Binds :Hz to "HZ".
QString copySourcesSql();

/// The description fields a copy takes: the two dates and every text.
QStringList copiedDescriptionFields();
/// The point fields a copy takes: no night weather, no results.
QStringList copiedPointFields();

/// Copies description `from` into the description of scope line `line`
/// (made when the line has none): its fields, and a copy of every source and
/// point appended to those already there. One transaction: everything or
/// nothing. Gives the key of the line's description.
QVariant copyDescription(data::Connection& connection, const QVariant& from, const QVariant& line);

} // namespace tvx::measure::environment

#pragma once

#include "CalcJson.h"

namespace tvx::measure {
struct DomainDescription;
}

namespace tvx::cli {

/// Any domain's computation from JSON, read through the domain's description:
///
///     { "method":   { "NiepewnoscBwJedn": 1.5, "OblNiepRozsz": 2, ... },
///       "position": { "PrzeplywC": 2.0, "CzasPobRow": true, ... },
///       "rows":     [ { "OpisCzynnosci": "...", "CzasEksp": "240", ... } ],
///       "tables":   { "CHEMDICHWYNIKI": [ { ... } ] } }
///
/// `rows` are the rows of the domain's first computed table, `tables` those of
/// its other computed tables. Every position and row value sits under its
/// field name with its stored type (a text field, value lists included, as
/// text exactly as typed; a number as a number; a yes/no field as true or
/// false); an unknown field or a wrong type makes the file malformed.
CalcJsonOutcome runDomainCalc(const measure::DomainDescription& domain, const QJsonObject& input);

} // namespace tvx::cli

#pragma once

#include "CalcJson.h"

namespace tvx::cli {

/// The 8-hour noise exposure (HS) from JSON:
///
///     { "method": { "NiepewnoscBwProc": 0, "NiepewnoscBwJedn": 1.5, ... "OblNiepRozsz": 2 },
///       "rows": [ { "OpisCzynnosci": "...", "CzasEksp": "240", "LAEQi": "85,3 86,1",
///                   "LAMaks": "101,2", "LCPIK": "120,4" } ] }
///
/// Value lists are text exactly as typed in the results form.
CalcJsonOutcome runNoiseCalc(const QJsonObject& input);

} // namespace tvx::cli

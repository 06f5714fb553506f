#pragma once

#include "measure/kit/Calculation.h"

/// "Oblicz" of domain GT in stored field values.
namespace tvx::measure::chemical {

/// Reads the rows of CHEMTOKWYNIKI and CHEMTOKCHWYNIKI (CzasNarazenia and
/// the readings list Stezenie as typed) and the method's conversion factor.
/// Writes the position's TeX, Xg, UXg, KXg, GG, DG, X1Ch, UX1Ch, KX1Ch, X2Ch,
/// UX2Ch, KX2Ch; each activity's Xg, GG, DG; each process's Xg, UXg.
CalcOutcome computeChemicalInstrument(const CalcRequest& request);

} // namespace tvx::measure::chemical

#pragma once

#include "measure/kit/Calculation.h"

/// "Oblicz" of domain CS in stored field values.
namespace tvx::measure::chemical {

/// Reads the position's PrzeplywC, PrzeplywCh, PrzeliczajNaNorm, Temp and
/// Cisn, the activities of CHEMSTWYNIKI and the processes of CHEMSTCHWYNIKI
/// (CzasNarazenia) and their samples of CHEMSTMAS and CHEMSTCHMAS (CzasPob,
/// Mo), each sample belonging to the row whose NumerRec its link field
/// (NrChemStWyniki, NrChemStChWyniki) holds. Writes the position's TeX, Xg,
/// UXg, KXg, GG, DG, X1Ch, UX1Ch, KX1Ch, X2Ch, UX2Ch, KX2Ch; each activity's
/// Xg, GG, DG; each process's Xg, UXg; each sample's X (null clears).
CalcOutcome computeChemicalStationary(const CalcRequest& request);

} // namespace tvx::measure::chemical

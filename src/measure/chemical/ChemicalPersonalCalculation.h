#pragma once

#include "measure/kit/Calculation.h"

/// "Oblicz" of domain CD in stored field values: reads the position's
/// sampling conditions (PrzeplywC, PrzeplywCh, CzasPobRow, CzasEksp,
/// PrzeliczajNaNorm, Temp, Cisn) and the rows of CHEMDIWYNIKI
/// (CzasPobierania, MoC) and CHEMDICHWYNIKI (CzasPobierania, MoCh), runs the
/// typed calculator and gives back the fields it writes.
namespace tvx::measure::chemical {

/// The position fields written: TeC, Cw, UCw, KCw, CwChP, UCwChP, KCwChP,
/// CwChD, UCwChD, KCwChD (a null value clears the field). Each CHEMDIWYNIKI
/// row gets XC, each CHEMDICHWYNIKI row XCh and UXCh, null for a row of zero
/// sampling time. A field the user left empty reads as empty: a missing time
/// or mass is refused, a missing flow is the program's missing-flow error, a
/// missing CzasPobRow is refused, a missing PrzeliczajNaNorm means no
/// conversion. A number given as text is read with the decimal comma or
/// point, a boolean given as text from "Tak"/"Nie" (or "true"/"false", "1"/"0";
/// other text counts as empty). On error nothing is to be written: `position` and `rows` are empty.
CalcOutcome computeChemicalPersonal(const CalcRequest& request);

} // namespace tvx::measure::chemical

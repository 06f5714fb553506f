#pragma once

#include "measure/kit/Calculation.h"

/// "Oblicz" of the two vibration domains in stored field values: the typed
/// calculators read the value lists of the position's rows and their results
/// become the fields they write. A null value written back clears the field.
namespace tvx::measure::vibration {

/// DO: reads CzasEksp, Ax, Ay, Az of DRGOGWYNIKI; writes AxSr, AySr, AzSr,
/// UdzAx, UdzAy, UdzAz per row and Te, AX8h … KAZ8h, A8h, UA8h, KA8h, AMax,
/// UamAX, KAMax of the position (the last three null without a short task).
CalcOutcome computeWholeBodyFields(const CalcRequest& request);

/// DM: reads CzasEksp and the six axis lists of DRGMIWYNIKI; writes each
/// hand's rms accelerations, a hv and partial exposure per row and its Te,
/// A(8), A(30min) with uncertainties and multiples (null where they do not
/// apply).
CalcOutcome computeHandArmFields(const CalcRequest& request);

} // namespace tvx::measure::vibration

/*
 * Turns a method's stored uncertainty mode into its coverage factor and printed sign, and passes
 * decimal display patterns on to the shared formats.
 */
#include "measure/kit/CoverageFactor.h"

#include "platform/system/Formats.h"

namespace tvx::measure {

double coverageFactor(int oblNiepRozsz)
{
    switch (static_cast<UncertaintyMode>(oblNiepRozsz)) {
    case UncertaintyMode::ExpandedTwoSided:
        return 2.0;
    case UncertaintyMode::ExpandedOneSided:
        return 1.65;
    case UncertaintyMode::Standard:
        break;
    }
    // Values outside 1–3, such as a null read as 0, leave the switch and get k = 1.0 like
    // Standard.
    return 1.0;
}

QString uncertaintySign(int oblNiepRozsz)
{
    return static_cast<UncertaintyMode>(oblNiepRozsz) == UncertaintyMode::ExpandedOneSided
               ? QStringLiteral("(+")
               : QStringLiteral("(±");
}

QString decimalsPattern(int places)
{
    return tvx::formats::decimalPlacesPattern(places);
}

} // namespace tvx::measure

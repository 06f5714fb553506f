/*
 * Combines a method's relative and absolute uncertainty components for one illuminance, either in
 * quadrature as a budget or linearly as the laboratory's own estimate.
 */
#include "LightingUncertainty.h"

#include <cmath>

namespace tvx::measure::lighting {

double budgetUncertainty(const MethodSettings& m, double e)
{
    const double a = m.NiepewnoscAwProc * e / 100.0;
    const double b = m.NiepewnoscBwProc * e / 100.0;
    return std::sqrt(m.NiepewnoscBwJedn * m.NiepewnoscBwJedn + m.NiepewnoscAwJedn * m.NiepewnoscAwJedn + a * a + b * b);
}

double ownUncertainty(const MethodSettings& m, double e)
{
    return m.NiepWlasnaProc / 100.0 * e + m.NiepWlasnaJedn;
}

} // namespace tvx::measure::lighting

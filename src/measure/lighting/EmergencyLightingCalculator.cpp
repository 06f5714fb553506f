/*
 * Computes, for each zone, the mean, minimum and maximum illuminance, the max/min ratio, and their
 * expanded uncertainties. Each zone is handled on its own, and an empty zone yields an all-empty
 * result. A negative or NaN reading stops the whole computation with an error and no zones.
 * Standard uncertainties come from ownUncertainty or budgetUncertainty, chosen by the method's
 * NiepWlasnaLab flag, and are then multiplied by k. A note is added when any reading lies below
 * the limit of quantification.
 */
#include "EmergencyLightingCalculator.h"

#include "LightingUncertainty.h"
#include "WorkplaceLightingCalculator.h"
#include "platform/math/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::lighting {

EmergencyLightingOutcome computeEmergencyLighting(const EmergencyLightingInput& input)
{
    EmergencyLightingOutcome out;
    const MethodSettings& m = input.method;
    out.k = m.k();
    // p is the laboratory's own relative uncertainty as a fraction, so 2 % gives 0.02; j is its
    // absolute part in lx.
    const double p = m.NiepWlasnaProc / 100.0;
    const double j = m.NiepWlasnaJedn;
    bool belowLoq = false;
    QList<EmergencyZoneResult> zones;
    for (int i = 0; i < input.zones.size(); ++i) {
        const QList<EmergencyPoint>& points = input.zones[i];
        EmergencyZoneResult z;
        if (points.isEmpty()) { // no mean and no ratio; the other zones are computed
            zones << z;
            continue;
        }
        double sum = 0;
        double eMin = points.first().WynikE;
        double eMax = eMin;
        for (const EmergencyPoint& pt : points) {
            // Written as !(>= 0) so that a NaN reading fails as well as a negative one.
            if (!(pt.WynikE >= 0)) {
                out.error = CalcError(QStringLiteral("Błąd danych: strefa w wierszu %1, punkt pomiarowy \"%2\": "
                                                     "natężenie oświetlenia nie może być ujemne ! Popraw dane.")
                                          .arg(i + 1)
                                          .arg(pt.PunktPomiarowy),
                                      QStringLiteral("WynikE"), 0, i + 1);
                return out;
            }
            sum += pt.WynikE;
            eMin = std::min(eMin, pt.WynikE);
            eMax = std::max(eMax, pt.WynikE);
            belowLoq = belowLoq || pt.WynikE < m.GranicaOznaczalnosci;
        }
        const double mean = sum / double(points.size());
        z.SrednieE = mean;
        z.MinE = eMin;
        z.MaxE = eMax;
        if (m.NiepWlasnaLab) {
            z.uMean = ownUncertainty(m, mean);
            z.uMin = ownUncertainty(m, eMin);
            z.uMax = ownUncertainty(m, eMax);
        } else {
            z.uMean = budgetUncertainty(m, mean);
            z.uMin = budgetUncertainty(m, eMin);
            z.uMax = budgetUncertainty(m, eMax);
        }
        z.UEsr = out.k * z.uMean;
        z.UEmin = out.k * z.uMin;
        // A smallest reading of 0 leaves the ratio and its uncertainty empty instead of dividing
        // by zero. For example, Emin 2 and Emax 10 give R = 5.
        if (eMin > 0) {
            const double r = eMax / eMin;
            // Example: p 0.02, j 0.1, Emin 2, Emax 10 give terms 0.07 and 0.03. Then u(R) =
            // 5·√(0.0049 + 0.0009) = 5·0.0762 ≈ 0.381.
            z.uRatio = m.NiepWlasnaLab ? r * tvx::math::hypot(j / eMin + p, j / eMax + p)
                                       : r * tvx::math::hypot(z.uMax / eMax, z.uMin / eMin);
            z.StosunekE = r;
            z.URown = out.k * z.uRatio;
        }
        zones << z;
    }
    out.zones = zones;
    // One note covers the whole input, however many readings fall below the limit.
    if (belowLoq)
        out.notes << lightingBelowLoqNote(m.GranicaOznaczalnosci);
    return out;
}

} // namespace tvx::measure::lighting

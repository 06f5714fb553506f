/*
 * Turns each zone's typed readings into the mean illuminance, the uniformity Emin / Eśr and their
 * expanded uncertainties, stopping at the first zone whose readings fail. Standard uncertainties
 * come either from the laboratory's own percent-plus-units figure or from the component budget,
 * and are multiplied by the method's k. Readings below the limit of quantification are kept as
 * entered and add a single note.
 */
#include "WorkplaceLightingCalculator.h"

#include "LightingUncertainty.h"
#include "measure/common/ValueList.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tvx::measure::lighting {

namespace {

// The message names column kReadingsColumnNamed (4) while the error points at grid column
// kReadingsGridColumn (3); tail goes after the fixed text.
CalcError readingsError(int row, const QString& tail = {})
{
    return CalcError(QStringLiteral("Błąd danych: kolumna %1, wiersz %2 ! Popraw dane.%3")
                         .arg(kReadingsColumnNamed)
                         .arg(row)
                         .arg(tail),
                     QStringLiteral("Natezenie"), kReadingsGridColumn, row);
}

} // namespace

QString lightingBelowLoqNote(double loq)
{
    return QStringLiteral("Wyniki z badań zawierają wartości poniżej granicy oznaczalności = ") + formats::general(loq) +
           QStringLiteral(". Nie zaleca się zmiany tych wyników na wyższe. Program w obliczeniach średniego natężenia "
                          "oświetlenia i równomierności przyjął wprowadzone wartości.");
}

WorkplaceLightingOutcome computeWorkplaceLighting(const WorkplaceLightingInput& input)
{
    WorkplaceLightingOutcome out;
    const MethodSettings& m = input.method;
    out.k = m.k();
    bool belowLoq = false;
    QList<LightingZoneResult> zones;
    for (int i = 0; i < input.zones.size(); ++i) {
        const int row = i + 1;
        const ParsedValueList readings = parseValueList(input.zones[i].Natezenie);
        // A cell of separators only has no reading: its mean would be 0 / 0.
        if (!readings.ok() || readings.values.isEmpty()) {
            out.error = readingsError(row);
            return out;
        }
        const QList<double>& e = readings.values;
        const double eMin = *std::min_element(e.begin(), e.end());
        // Emin is a divisor in the own-laboratory uniformity term, so a zero minimum ends the
        // computation.
        if (eMin == 0) {
            out.error = readingsError(row, QStringLiteral(" Niedopuszczalna wartość 0"));
            return out;
        }
        for (double v : e)
            belowLoq = belowLoq || v < m.GranicaOznaczalnosci;

        LightingZoneResult z;
        z.n = int(e.size());
        z.Emin = eMin;
        // Example: readings 300, 400 and 500 give n = 3, Emin = 300, Eśr = 400 and Uo = 0.75.
        z.SrednieE = std::accumulate(e.begin(), e.end(), 0.0) / z.n;
        z.Rownomiernosc = eMin / z.SrednieE;
        if (m.NiepWlasnaLab) {
            const double p = m.NiepWlasnaProc / 100.0;
            const double j = m.NiepWlasnaJedn;
            z.uMean = ownUncertainty(m, z.SrednieE);
            // With p = 5 % and j = 10 lx that zone gets hypot(10/300 + 0.05, 10/400 + 0.05) =
            // 0.1121, times Uo 0.75 = 0.0841; uMin stays 0 on this branch.
            z.uUniformity = z.Rownomiernosc * tvx::math::hypot(j / eMin + p, j / z.SrednieE + p);
        } else {
            z.uMean = budgetUncertainty(m, z.SrednieE);
            z.uMin = budgetUncertainty(m, eMin);
            z.uUniformity = z.Rownomiernosc * tvx::math::hypot(z.uMean / z.SrednieE, z.uMin / eMin);
        }
        z.USrednie = out.k * z.uMean;
        z.URownomiernosc = out.k * z.uUniformity;
        zones << z;
    }
    // Zones are gathered locally and assigned only here, so an errored outcome carries no zones.
    out.zones = zones;
    if (belowLoq)
        out.notes << lightingBelowLoqNote(m.GranicaOznaczalnosci);
    return out;
}

} // namespace tvx::measure::lighting

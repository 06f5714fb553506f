#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of emergency lighting (domain OE): for every zone of a room, over
/// the illuminances measured at its points, the mean Eśr, the smallest and
/// largest readings Emin and Emax, the ratio R = Emax / Emin and the
/// uncertainties of Eśr, Emin and R. A pure function: no widgets, no SQL.
namespace tvx::measure::lighting {

/// One measuring point of a zone.
struct EmergencyPoint {
    QString PunktPomiarowy; ///< its number or name
    double WynikE = 0;      ///< illuminance, lx
};

struct EmergencyLightingInput {
    /// Read: the four budget components, the laboratory's own uncertainty,
    /// OblNiepRozsz and GranicaOznaczalnosci.
    MethodSettings method;
    /// The zones (OSWEWWYNIKI in index order), each with its points.
    QList<QList<EmergencyPoint>> zones;
};

/// What "Oblicz" stores in one zone, unrounded, uncertainties with k applied.
/// A zone without points has nothing to store: every value is empty. A zone
/// whose smallest reading is 0 has no ratio: R and U(R) are empty.
struct EmergencyZoneResult {
    std::optional<double> SrednieE, UEsr, MaxE, MinE, UEmin, StosunekE, URown;
    // The standard uncertainties, for a reader following the computation.
    double uMean = 0, uMin = 0, uMax = 0, uRatio = 0;
};

struct EmergencyLightingOutcome {
    QList<EmergencyZoneResult> zones; ///< one per input zone, when no error
    QStringList notes;                ///< the limit-of-quantification note
    std::optional<CalcError> error;
    double k = 1;

    bool ok() const { return !error.has_value(); }
};

/// Computes every zone. A negative reading stops the computation with an
/// error naming the zone's row and the point; nothing may then be written.
/// With the method's component budget, u(R) combines the relative
/// uncertainties of Emax and Emin, the two readings R is made of; with the
/// laboratory's own estimate p % + j lx, u(R) = R √((j/Emin + p)² + (j/Emax + p)²).
EmergencyLightingOutcome computeEmergencyLighting(const EmergencyLightingInput& input);

} // namespace tvx::measure::lighting

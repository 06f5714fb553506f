#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"
#include "measure/workload/EnergyExpenditure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of energy expenditure by lung ventilation (domain WW): per
/// activity the mean of the measured net metabolic rates and the standard
/// uncertainty of that mean; per position the duration-weighted net rate Mn,
/// the gross rate, the energies per shift, the class of work heaviness and
/// the uncertainties. A pure function; the computation is all or nothing.
namespace tvx::measure::workload {

/// Readings above this, W/m2, and readings of 0 are shown as suspect but used.
inline constexpr double kHighestPlausibleRate = 800;

/// One row of WYDWPWYNIKI as stored.
struct VentilationActivity {
    double minutes = 0; ///< CzasEksp
    QString rates;      ///< Metab: the measured net rates, W/m2, a value list as typed
};

struct VentilationInput {
    /// Read: the budgets B and A, the laboratory's own uncertainty,
    /// OblNiepRozsz and GranicaOznaczalnosci (W/m2).
    MethodSettings method;
    Worker worker;
    QList<VentilationActivity> rows; ///< row r of messages is index r-1
};

struct VentilationActivityResult {
    double MWm = 0; ///< mean net rate of the activity, readings below the limit taken as the limit
    double s = 0;   ///< standard uncertainty of that mean, from the readings as entered
};

struct VentilationResult {
    EnergyResults energy;
    BodyBasis basis;
    double u = 0; ///< standard uncertainty of Mn
    double k = 1;
    QList<VentilationActivityResult> rows;
};

struct VentilationOutcome {
    QList<CalcError> warnings; ///< suspect readings, shown before the results
    QStringList notes;         ///< the defaults taken and the limit-of-quantification note
    std::optional<VentilationResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors, each ending with no result: no rows; a
/// duration that is negative or not a number (column 2); an item of a rate
/// list that is not a number (column 3: "Błąd danych: kolumna 3, wiersz r !
/// Popraw dane."); durations summing to 0. A reading of 0 or above 800 W/m2
/// gives the same message as a warning and is used as entered. An activity
/// whose list holds no reading has a mean of 0 and counts with its duration.
VentilationOutcome computeVentilation(const VentilationInput& input);

} // namespace tvx::measure::workload

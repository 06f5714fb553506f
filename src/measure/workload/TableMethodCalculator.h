#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"
#include "measure/workload/EnergyExpenditure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of energy expenditure by Lehmann's tables (domain WL): each
/// activity's net rate is the sum of its body-position and muscle-group
/// components; the position's net rate Mn is their duration-weighted mean,
/// and the gross rate, energies, class and uncertainties follow as for lung
/// ventilation, with the uncertainty of Mn from the method's budget B (or the
/// laboratory's own) alone. A pure function.
namespace tvx::measure::workload {

/// One row of table 1 or table 2: its text as stored and its component, W/m2.
struct MetabolicComponent {
    const char* text;
    double rate;
};

/// Table 1: body position or movement, the component Mp.
const QList<MetabolicComponent>& bodyPositionTable();
/// Table 2: kind of work by muscle group, the component Mm.
const QList<MetabolicComponent>& muscleGroupTable();

/// One row of WYDMTWYNIKI as stored (an empty component counts as 0).
struct TableActivity {
    double minutes = 0;  ///< CzasEksp
    double position = 0; ///< PozycjaCialaM, Mp
    double muscles = 0;  ///< GrupaMiesniM, Mm
};

struct TableMethodInput {
    /// Read: NiepewnoscBwProc, NiepewnoscBwJedn, the laboratory's own uncertainty, OblNiepRozsz.
    MethodSettings method;
    Worker worker;
    QList<TableActivity> rows;
};

struct TableMethodResult {
    EnergyResults energy;
    BodyBasis basis;
    double u = 0;
    double k = 1;
    QList<double> rows; ///< MWm of each activity: Mp + Mm
};

struct TableMethodOutcome {
    QStringList notes; ///< the defaults taken for missing body data
    std::optional<TableMethodResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors: no rows; a duration or component that is
/// negative or not a number ("Błąd danych: kolumna c, wiersz r ! Popraw
/// dane." with the grid's column); durations summing to 0.
TableMethodOutcome computeTableMethod(const TableMethodInput& input);

} // namespace tvx::measure::workload

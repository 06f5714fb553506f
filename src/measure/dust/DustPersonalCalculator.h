#pragma once

#include "measure/dust/DustRules.h"

#include <QList>
#include <QStringList>

#include <optional>

/// "Oblicz" of industrial dust sampled in the breathing zone with a personal
/// aspirator (domain PD): each sampling row carries a total-dust filter and
/// may carry a respirable one; every filter's concentration, the exposure
/// index Cw of each fraction over the 8-hour shift with its uncertainty and
/// multiple of the position's limit, and the mean mass change of the control
/// filters. A pure function; all or nothing.
namespace tvx::measure::dust {

inline constexpr const char* kPersonalPositionTable = "PYLDIZLEC";
inline constexpr const char* kPersonalSampleTable = "PYLDIWYNIKI";
inline constexpr const char* kPersonalControlTable = "PYLDIKON";

/// The results grid's columns the computation reads (1-based).
enum PersonalColumn {
    kTotalTimeColumn = 3,
    kTotalBeforeColumn = 4,
    kTotalAfterColumn = 5,
    kRespirableTimeColumn = 8,
    kRespirableBeforeColumn = 9,
    kRespirableAfterColumn = 10,
};

/// One sampling row: the total-dust filter, and the respirable filter whose
/// time is 0 (or left empty) when the row has none.
struct DustSamplingRow {
    FilterSample total;
    FilterSample respirable;
};

struct DustPersonalInput {
    /// Read: the budget, the laboratory's own uncertainty, WynikMiejsc,
    /// OblNiepRozsz, GranicaOznaczalnosci (the weighing's limit, mg).
    MethodSettings method;
    std::optional<double> PrzeplywC; ///< total-dust flow, dm3/min
    std::optional<double> PrzeplywR; ///< respirable flow, dm3/min
    ExposureChoice exposure;
    std::optional<double> NDSC; ///< the position's limits, mg/m3
    std::optional<double> NDSR;
    QList<DustSamplingRow> rows;   ///< PYLDIWYNIKI in index order
    QList<ControlFilter> controls; ///< PYLDIKON
};

struct DustPersonalResult {
    FractionIndex total;             ///< TeC, CwC, UCwC, KCwC
    FractionIndex respirable;        ///< TeR, CwR, UCwR, KCwR
    double MSK = 0;                  ///< mean change of the control filters, mg
    QList<std::optional<double>> XC; ///< per row; empty for zero time
    QList<std::optional<double>> XR;
    QList<double> DM; ///< per control filter, before minus after
    double k = 1;
    FractionSums totalSums;
    FractionSums respirableSums;
};

struct DustPersonalOutcome {
    QStringList notes; ///< the limit-of-quantification note, the control-filter note
    std::optional<DustPersonalResult> result;
    std::optional<CalcError> error;
    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors: no sampling row; a method whose mode,
/// components or limit of quantification are invalid; a negative limit of
/// the position; a sampling time or mass that is empty, negative or not a
/// number (its column and row); a mass gain not above zero when the method
/// sets no limit of quantification; a flow that is empty or 0 at the first
/// sample that needs it (the program's message) or negative; the choice of
/// sampling time not made, or no positive exposure time when sampling did not
/// cover the exposure; a control filter's mass empty or negative.
DustPersonalOutcome computeDustPersonal(const DustPersonalInput& input);

QString totalDustGridTitle();

} // namespace tvx::measure::dust

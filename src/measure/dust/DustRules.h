#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>

#include <optional>

/// The rules the dust computations share (personal sampling, stationary
/// sampling, dust with fibres): a filter weighed before and after sampling
/// gives the dust's mass, a mass below the gravimetric limit of
/// quantification counts as the limit, and a fraction's samples add up to an
/// exposure index over the 8-hour shift. Pure functions.
namespace tvx::measure::dust {

/// A mass gain at most this far below the limit of quantification still
/// counts as quantified, mg.
inline constexpr double kGainTolerance = 1e-7;

/// Where a sample sits, for the messages about it.
struct SamplePlace {
    QString table;      ///< the stored table of its row ("PYLDIWYNIKI")
    QString gridTitle;  ///< the grid's title ("Oznaczenie pyłu całkowitego")
    int row = 0;        ///< 1-based row
    int timeColumn = 3; ///< grid columns of the time, the two masses (or the count)
    int beforeColumn = 4;
    int afterColumn = 5;
    const char* timeField = "";
    const char* beforeField = "";
    const char* afterField = "";
    const char* flowField = ""; ///< the position's flow for this sample
    QString missingFlowMessage; ///< shown when that flow is empty or 0
};

/// A filter sample: its sampling time and the filter's masses before and
/// after sampling. An empty value is NaN and refused.
struct FilterSample {
    double minutes = 0;
    double before = 0; ///< mg
    double after = 0;  ///< mg
};

/// What one sample gives.
struct SampleOutcome {
    bool taken = false;      ///< sampling time above zero; a sample of zero time plays no part
    bool belowLoq = false;   ///< its amount was below the limit and was replaced by it
    double amount = 0;       ///< the amount used: mass gain in mg (fibres: fibres on the filter)
    std::optional<double> X; ///< concentration; empty for zero time
    double u = 0;            ///< relative standard uncertainty of X
};

/// The running sums of one fraction over its samples.
struct FractionSums {
    double sumT = 0;
    double sumXT = 0;
    double sumU2 = 0;
    bool anyQuantified = false;
    bool anyBelowLoq = false;

    void add(double minutes, const SampleOutcome& s);
};

/// The position's choice of sampling time against exposure time.
struct ExposureChoice {
    std::optional<bool> CzasPobRow; ///< true: sampling covered the exposure
    std::optional<double> CzasEksp; ///< exposure time, minutes, when it did not
};

/// An exposure index of one fraction, as stored: empty when the fraction
/// has no sampling time.
struct FractionIndex {
    std::optional<double> Te; ///< summed sampling time, minutes
    QString Cw;               ///< the index as text, "poniżej " when nothing was quantified
    std::optional<double> CwValue;
    std::optional<double> UCw;
    std::optional<double> KCw;
};

/// A position-level data error naming `field`.
CalcError dustPositionError(const QString& message, const char* field = "");

/// "Błąd danych: kolumna c, wiersz r tabeli "…" ! Popraw dane." for the cell
/// of `field` in `column`.
CalcError dustCellError(const SamplePlace& place, int column, const char* field, const QString& detail = {});

/// The flow of a sample: an empty flow or a flow of 0 is the program's
/// missing-flow message (never a division by zero), a negative one is refused.
std::optional<CalcError> checkFlow(const std::optional<double>& flow, const SamplePlace& place);

/// A gravimetric sample: gain = after - before; below the limit of
/// quantification (LOQ - kGainTolerance > gain) the limit counts instead;
/// an amount that is still not above zero (no limit set) is refused rather
/// than giving a concentration of 0 or below. X = 1000 gain / (Q T) mg/m3 and
/// u = sqrt((Bw%/100)^2 + 2 (Aw%/100)^2 + 2 (Aw/gain)^2 + (Bw/Q)^2), the
/// weighing counted twice; `weighingTwice` false counts it once (stationary
/// sampling). A sample of zero time is only checked for a negative time.
std::optional<CalcError> gravimetricSample(const FilterSample& sample, const std::optional<double>& flow,
                                           const MethodSettings& method, const SamplePlace& place,
                                           bool weighingTwice, SampleOutcome& out);

/// The index of a fraction from its sums, with 480 minutes: Cw = ΣXT/480
/// (sampling covered the exposure) or (CzasEksp/480) ΣXT/ΣT, the uncertainty
/// k S/480 or CzasEksp k S/(ΣT 480), or the laboratory's own estimate
/// k (Cw p/100 + a) — without `a` when `ownAbsolute` is false (its unit is
/// not the index's). The choice of sampling time is required, and so is a
/// positive exposure time when sampling did not cover it. The ratio to
/// `limit` is empty for an empty or zero limit.
std::optional<CalcError> fractionIndex(const FractionSums& sums, const ExposureChoice& exposure,
                                       const MethodSettings& method, double k,
                                       const std::optional<double>& limit, bool ownAbsolute,
                                       FractionIndex& out);

/// A position limit must be empty or a number not below zero.
std::optional<CalcError> checkLimit(const std::optional<double>& limit, const char* field,
                                    const QString& caption);
/// Both limits of a position: NDSC of total dust, and NDSR of the second
/// fraction, named `secondCaption` ("NDS (pył respirabilny)").
std::optional<CalcError> checkPositionLimits(const std::optional<double>& NDSC, const std::optional<double>& NDSR,
                                             const QString& secondCaption);

/// What is checked once both fractions of a position are computed: every
/// concentration a finite number, and each index (CwC, CwR) short enough to store.
std::optional<CalcError> checkFractionResults(const QList<std::optional<double>>& concentrations,
                                              const FractionIndex& total, const FractionIndex& second);

/// The title of the control filters' grid, "Sączki kontrolne".
QString controlFiltersTitle();

/// A control filter: its masses before and after (NaN when empty).
struct ControlFilter {
    double before = 0;
    double after = 0;
};

/// The mass change (before minus after) of each control filter of `table`;
/// both masses are required and not below zero.
std::optional<CalcError> controlFilterChanges(const QList<ControlFilter>& controls, const QString& table,
                                              QList<double>& changes);

/// The mean mass change of the control filters (before minus after), 0
/// without filters; the note when its magnitude exceeds the limit of
/// quantification, else empty.
double controlFilterMean(const QList<double>& changes);
QString controlFilterNote(double mean, double loq);

} // namespace tvx::measure::dust

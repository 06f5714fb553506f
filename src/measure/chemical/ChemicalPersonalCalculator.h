#pragma once

#include "measure/chemical/ChemicalRules.h"
#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of a chemical agent sampled in the breathing zone with a personal
/// aspirator (domain CD): the concentration of every air sample, the exposure
/// index Cw over the 8-hour shift with its uncertainty and multiple of NDS,
/// and the two highest short-term concentrations with theirs and their
/// multiples of NDSCh. A pure function: no widgets, no SQL. The computation
/// is all or nothing: an error means nothing may be written, not even the
/// concentrations of the rows before the bad one.
namespace tvx::measure::chemical {

/// The longest short-term sample that needs no warning, minutes.
inline constexpr double kShortSampleMinutes = 15.0;
/// A mass at most this far below the limit of quantification still counts as
/// quantified (a mass typed equal to the limit is never "below" it through
/// the rounding of its decimal form), mg.
inline constexpr double kLoqTolerance = 1e-9;

/// The stored tables: the positions, the NDS samples and the short-term samples.
inline constexpr const char* kPositionTable = "CHEMDIZLEC";
inline constexpr const char* kNdsTable = "CHEMDIWYNIKI";
inline constexpr const char* kShortTermTable = "CHEMDICHWYNIKI";

/// One air sample (a row of CHEMDIWYNIKI or CHEMDICHWYNIKI). A value the user
/// left empty is passed as NaN and refused.
struct AirSample {
    double CzasPobierania = 0; ///< sampling time T, minutes (grid column 3)
    double masa = 0;           ///< mass of the agent, mg: MoC or MoCh (grid column 4)
};

/// The input of one position's "Oblicz": the method's settings, the position's
/// sampling conditions and its two sample lists in the tables' index order.
/// An empty optional is an empty field.
struct ChemicalPersonalInput {
    /// Read: the four budget components, the laboratory's own uncertainty,
    /// WynikMiejsc, OblNiepRozsz, GranicaOznaczalnosci, NDS, NDSCH.
    MethodSettings method;

    std::optional<double> PrzeplywC;  ///< aspirator flow of the NDS samples, dm3/min
    std::optional<double> PrzeplywCh; ///< aspirator flow of the short-term samples, dm3/min
    /// True: the samples cover the whole exposure; false: the exposure lasts
    /// CzasEksp minutes, longer than the sampling.
    std::optional<bool> CzasPobRow;
    std::optional<double> CzasEksp; ///< exposure time, minutes (read only when CzasPobRow is false)
    bool PrzeliczajNaNorm = false;  ///< convert the sampled air to 20 °C and 1013 hPa
    std::optional<double> Temp;     ///< °C at the sampling place (read only when converting)
    std::optional<double> Cisn;     ///< hPa at the sampling place (read only when converting)

    QList<AirSample> ndsSamples;       ///< CHEMDIWYNIKI; row r of messages is index r-1
    QList<AirSample> shortTermSamples; ///< CHEMDICHWYNIKI
};

/// What the computation made of one sample.
struct SampleResult {
    bool belowLoq = false; ///< the mass was below GranicaOznaczalnosci and was replaced by it
    double mass = 0;       ///< the mass used, mg
    /// Relative standard uncertainty of the concentration; 0 for zero time
    /// and for a quantified mass of 0, whose uncertainty is the absolute
    /// determination component alone.
    double u = 0;
    /// Concentration X, mg/m3; empty for a sample of zero sampling time.
    std::optional<double> X;
    /// Short-term samples: the stored uncertainty of X (k applied), mg/m3;
    /// empty for zero sampling time. Always empty for NDS samples.
    std::optional<double> U;
};

/// One of the two highest short-term concentrations.
struct ShortTermPeak {
    int row = 0; ///< 1-based row of CHEMDICHWYNIKI
    double X = 0;
    double U = 0;
    bool belowLoq = false;
};

/// Everything "Oblicz" stores for a position, named after the fields of
/// CHEMDIZLEC. Empty optionals and empty texts are fields to clear. Values are
/// unrounded; the texts hold the value with WynikMiejsc decimals and the
/// decimal comma, prefixed "poniżej " for a result of samples below the limit
/// of quantification.
struct ChemicalPersonalResult {
    std::optional<double> TeC; ///< total sampling time of the NDS samples, minutes
    QString Cw;
    std::optional<double> CwValue; ///< Cw unrounded, mg/m3
    std::optional<double> UCw;
    std::optional<double> KCw;

    QString CwChP;
    std::optional<ShortTermPeak> highest;
    std::optional<double> UCwChP;
    std::optional<double> KCwChP;
    QString CwChD;
    std::optional<ShortTermPeak> second;
    std::optional<double> UCwChD;
    std::optional<double> KCwChD;

    QList<SampleResult> ndsRows;       ///< one per input NDS sample, same order
    QList<SampleResult> shortTermRows; ///< one per input short-term sample

    // The intermediate values, for a reader following the computation.
    double f = 1;     ///< the factor converting the sampled air to reference conditions
    double k = 1;     ///< coverage factor
    double sumT = 0;  ///< sum of T over the NDS samples, minutes
    double sumXT = 0; ///< sum of X T, mg/m3 min
    double sumU2 = 0; ///< sum of (T u X)^2
};

/// The outcome of "Oblicz": exactly one of `result` and `error` is set.
/// `warnings` (a short-term sample longer than 15 minutes, once per row) are
/// shown before the error or the results; `notes` (the limit of
/// quantification note) after the results are stored.
struct ChemicalPersonalOutcome {
    QList<CalcError> warnings;
    QStringList notes;
    std::optional<ChemicalPersonalResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors, the first found ending the computation:
/// no NDS sample; a method whose uncertainty mode is not 1, 2 or 3 or whose
/// components, limit of quantification or limits are negative or not
/// numbers; the choice of sampling time not made, or a missing or non-positive
/// exposure time when it is needed; a missing temperature (or one at or below
/// -273 °C) or a missing or non-positive pressure when converting; a sampling
/// time or mass that is empty, negative or not a number (column 3 or 4 and
/// the row, with the grid's title); a missing flow at the first sample that
/// needs it (the program's message) or a flow that is not positive; a result
/// out of the range of numbers or too long for its text field.
ChemicalPersonalOutcome computeChemicalPersonal(const ChemicalPersonalInput& input);

/// The titles of the two sample grids, as messages name them.
QString ndsGridTitle();
QString shortTermGridTitle();

} // namespace tvx::measure::chemical

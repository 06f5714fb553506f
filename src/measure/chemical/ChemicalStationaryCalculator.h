#pragma once

#include "measure/chemical/ChemicalRules.h"
#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of a chemical agent sampled with stationary aspirators (domain
/// CS): the shift is divided into activities, each sampled several times and
/// characterised by the geometric mean of its concentrations with the
/// two-sided 95 % confidence limits of Student's t; the index Xgw is the
/// time-weighted sum of the activities' means over 480 minutes, judged
/// against NDS. Short processes are sampled the same way and the two highest
/// process means are judged against NDSCh. A pure function; all or nothing.
namespace tvx::measure::chemical {

/// The stored tables: positions, NDS activities, short-term processes and
/// the samples of each.
inline constexpr const char* kStationaryPositionTable = "CHEMSTZLEC";
inline constexpr const char* kStationaryActivityTable = "CHEMSTWYNIKI";
inline constexpr const char* kStationaryProcessTable = "CHEMSTCHWYNIKI";
inline constexpr const char* kStationarySampleTable = "CHEMSTMAS";
inline constexpr const char* kStationaryProcessSampleTable = "CHEMSTCHMAS";

/// A mass at most this far below the limit of quantification still counts
/// as quantified, mg.
inline constexpr double kStationaryLoqTolerance = 1e-11;

/// One air sample of an activity (a row of CHEMSTMAS or CHEMSTCHMAS); an
/// empty value is NaN and refused.
struct StationarySample {
    double CzasPob = 0; ///< sampling time, minutes
    double Mo = 0;      ///< mass of the agent in the sample, mg
};

/// An activity (NDS) or a short process (NDSCh) with its samples in order.
struct StationaryActivity {
    std::optional<double> CzasNarazenia; ///< exposure time Ti (duration of a process), minutes
    QList<StationarySample> samples;
};

struct ChemicalStationaryInput {
    MethodSettings method;
    std::optional<double> PrzeplywC;  ///< flow of the NDS samples, dm3/min; empty: no NDS part
    std::optional<double> PrzeplywCh; ///< flow of the short-term samples; empty: no NDSCh part
    bool PrzeliczajNaNorm = false;
    std::optional<double> Temp; ///< °C
    std::optional<double> Cisn; ///< hPa
    QList<StationaryActivity> activities; ///< CHEMSTWYNIKI; row r of messages is index r-1
    QList<StationaryActivity> processes;  ///< CHEMSTCHWYNIKI
};

/// What the computation made of one activity or process. Concentrations of
/// the activity are at reference conditions (f applied); the samples' X are
/// the concentrations at the sampling place, as each sample row shows them.
struct StationaryActivityResult {
    std::optional<double> Xg; ///< geometric mean, mg/m3
    std::optional<double> GG; ///< upper confidence limit; empty for a single sample
    std::optional<double> DG; ///< lower confidence limit; empty for a single sample
    std::optional<double> UXg; ///< processes: uncertainty of Xg (k applied)
    double u = 0;              ///< relative standard uncertainty of the mean
    bool quantified = false;   ///< at least one sample at or above the limit of quantification
    QList<std::optional<double>> X; ///< each sample's concentration; empty for a part without flow
};

struct ChemicalStationaryResult {
    std::optional<double> TeX; ///< sum of the activities' exposure times, minutes
    QString Xg;                ///< Xgw as text ("poniżej …" when no activity was quantified)
    std::optional<double> XgValue;
    std::optional<double> UXg;
    std::optional<double> KXg;
    std::optional<double> GG; ///< GGw; empty when an activity has no interval
    std::optional<double> DG; ///< DGw; likewise

    QString X1Ch;
    std::optional<double> UX1Ch, KX1Ch;
    QString X2Ch;
    std::optional<double> UX2Ch, KX2Ch;
    int highestRow = 0; ///< 1-based process row of X1Ch; 0 when none
    int secondRow = 0;

    QList<StationaryActivityResult> activities;
    QList<StationaryActivityResult> processes;

    double f = 1;
    double k = 1;
    double sumT = 0, sumXT = 0, sumU2 = 0;
};

struct ChemicalStationaryOutcome {
    QStringList notes;
    std::optional<ChemicalStationaryResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors, the first ending the computation: no
/// activity; a method that validateChemicalMethod refuses; a missing
/// temperature or a missing or non-positive pressure when converting; a
/// flow of 0 or below; with a part's flow given, an activity or process
/// without samples or (activities) without an exposure time above zero; a
/// sample whose time or mass is empty or negative, or whose concentration is
/// 0 (no logarithm); a result out of range or too long for its text. A part
/// whose flow is empty is not computed: its results are cleared.
ChemicalStationaryOutcome computeChemicalStationary(const ChemicalStationaryInput& input);

/// The concentration a sample row stores when it is posted: mass × 1000 /
/// (time × flow) mg/m3, or empty when the flow is empty or not above zero or
/// the time is 0.
std::optional<double> stationarySampleConcentration(double mass, double minutes, const std::optional<double>& flow);

} // namespace tvx::measure::chemical

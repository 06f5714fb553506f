#pragma once

#include "measure/kit/CalcError.h"

#include <QList>
#include <QString>

#include <optional>

/// "Oblicz" of the noise exposure: the task-based determination of L EX,8h
/// (domain HS) or of the weekly L EX,w (domain HW), L Aeq,Te, L A,max and
/// L C,peak with their uncertainties and multiples of the limits. The two
/// domains differ only in the reference duration (NoisePeriod). A pure
/// function: the form gathers the method's fields and the results rows, calls
/// computeNoise and writes the outcome only when it holds a result. No
/// widgets, no SQL.
namespace tvx::measure::noise {

/// The domain's fixed limit values, dB.
inline constexpr double kLimitLEX8h = 85.0;
inline constexpr double kLimitLAMax = 115.0;
inline constexpr double kLimitLCPeak = 135.0;
/// The reference duration T0 of the daily exposure, minutes.
inline constexpr double kReferenceMinutes = 480.0;
/// The reference duration T0 of the weekly exposure (a 40-hour week), minutes.
inline constexpr double kWeeklyReferenceMinutes = 2400.0;
/// The physical range of a typed level, dB: anything outside is a typing error.
inline constexpr double kLowestLevel = 0.0;
inline constexpr double kHighestLevel = 200.0;
/// The longest typed task duration, minutes: one week.
inline constexpr double kLongestDuration = 10080.0;
/// The largest spread of at most three task levels that needs no warning, dB.
inline constexpr double kSpreadLimit = 3.0;

/// The fields of the scope line's method (METODYBADLAB) the computation reads.
/// A null field is passed as 0 / false, as the form reads it.
struct NoiseMethod {
    double NiepewnoscBwProc = 0;      ///< per cent of the level (relative component)
    double NiepewnoscBwJedn = 0;      ///< dB (absolute component)
    double NiepewnoscRozszeLAMAX = 0; ///< dB, standard uncertainty of L A,max
    double NiepewnoscRozszeLCPIK = 0; ///< dB, standard uncertainty of L C,peak
    bool NiepWlasnaLab = false;       ///< the laboratory's own uncertainty replaces the budget
    double NiepWlasnaProc = 0;        ///< per cent of the result
    double NiepWlasnaJedn = 0;        ///< dB
    int OblNiepRozsz = 1;             ///< 1, 2 or 3: gives k (measure/kit/CoverageFactor.h)
};

/// One row of HALWYNIKI as the results form holds it: the value lists exactly
/// as typed. OpisCzynnosci is not used by the computation.
struct NoiseTaskRow {
    QString OpisCzynnosci;
    QString CzasEksp; ///< durations T m, minutes (grid column 2)
    QString LAEQi;    ///< L Aeq,T of the samples, dB (column 3)
    QString LAMaks;   ///< L A,max, dB (column 4)
    QString LCPIK;    ///< L C,peak, dB (column 5)
};

/// What distinguishes the two noise domains in the computation. Both stop on
/// a value list without items and on a task whose mean duration is 0, where
/// the mean or the logarithm has no value.
struct NoisePeriod {
    /// T0 in LEX8j = L m + 10 lg(T m / T0), LEX8h = LAEQTe + 10 lg(Te / T0) and
    /// the sensitivity coefficients c a,m = (T m / T0) 10^(0,1 (L m - LEX8h)).
    double referenceMinutes = kReferenceMinutes;

    bool operator==(const NoisePeriod&) const = default;
};

/// HS: the daily exposure L EX,8h, T0 = 480 min.
inline constexpr NoisePeriod dailyPeriod()
{
    return NoisePeriod{kReferenceMinutes};
}
/// HW: the weekly exposure L EX,w, T0 = 2400 min; the durations are weekly
/// durations of the tasks and the results keep the field names of HS.
inline constexpr NoisePeriod weeklyPeriod()
{
    return NoisePeriod{kWeeklyReferenceMinutes};
}

/// The input of one position's "Oblicz". The computation reads no field of
/// the position record itself.
struct NoiseInput {
    NoiseMethod method;
    QList<NoiseTaskRow> rows; ///< in the table's order; row r of messages is index r-1
    NoisePeriod period = dailyPeriod();
};

/// The values computed for one results row. The first four are stored in
/// HALWYNIKI; the others are the intermediate values of the uncertainty
/// budget, given so that a reader can follow the computation.
struct NoiseTaskResult {
    double LAEQj = 0; ///< L p,A,eqT,m: energy mean of the row's LAEQi values
    double LEX8j = 0; ///< L EX,8h,m = L m + 10 lg(T m / T0) (L EX,w,m for HW)
    double LMax = 0;  ///< largest LAMaks value
    double LPik = 0;  ///< largest LCPIK value

    double Tm = 0;  ///< arithmetic mean of the durations, minutes
    double uTm = 0; ///< u 1b,m: standard uncertainty of that mean (0 for one duration)
    double u1a = 0; ///< u 1a,m: standard uncertainty of the mean level (0 for one sample)
    double ca = 0;  ///< c 1a,m for L EX,8h
    double cb = 0;  ///< c 1b,m for L EX,8h, dB per minute
    double da = 0;  ///< the same coefficients for L Aeq,Te
    double db = 0;
    /// The row's two terms of u^2(L EX,8h): c a^2 (u 1a^2 + u Bw^2) and (c b u T)^2.
    double levelTerm = 0;
    double durationTerm = 0;
};

/// Everything "Oblicz" stores for a position, unrounded, named after the
/// fields of HALZLEC; uncertainties are already multiplied by k.
struct NoiseResult {
    double Te = 0; ///< exposure time, minutes
    double LAEQTe = 0;
    double ULAEQTe = 0;
    double LEX8h = 0;
    double ULEX8h = 0;
    double KLEX8h = 0; ///< 10^(0,1 (LEX8h - 85))
    double LMaks = 0;
    double ULMaks = 0;
    double KLMaks = 0; ///< 10^(0,05 (LMaks - 115))
    double LCPIK = 0;
    double ULCPIK = 0;
    double KLCPIK = 0; ///< 10^(0,05 (LCPIK - 135))

    double k = 1;                ///< coverage factor used
    double uLEX8h = 0;           ///< combined standard uncertainty of L EX,8h before k
    double uLAEQTe = 0;          ///< the same for L Aeq,Te
    QList<NoiseTaskResult> rows; ///< one per input row, same order
};

/// The outcome of "Oblicz": exactly one of `result` and `error` is set. An
/// error means nothing may be written. `warnings` (the 3,0 dB spread
/// messages, in row order) are shown before the error or the results.
struct NoiseOutcome {
    QList<CalcError> warnings;
    std::optional<NoiseResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Validates the method and the rows (columns 2 to 5, row by row) and
/// computes the position. Errors, each stopping with no result: no rows; a
/// method uncertainty component that is negative or not finite, or an
/// OblNiepRozsz other than 1, 2 or 3 (naming the method's field); an item that
/// is not a number or a value list with no item ("Błąd danych: kolumna c,
/// wiersz r ! Popraw dane."); a level outside 0 to 200 dB or a duration
/// outside 0 to 10080 min (naming the column and row); a mean duration of 0
/// (column 2); a result out of the range of numbers.
NoiseOutcome computeNoise(const NoiseInput& input);

/// The standard uncertainty of the arithmetic mean of `values`:
/// sqrt(sum((x i - mean)^2) / (n (n - 1))); 0 for fewer than two values.
double meanUncertainty(const QList<double>& values);

/// 10 lg of the mean of 10^(0,1 L i); 0 for no values.
double energyMean(const QList<double>& levels);

} // namespace tvx::measure::noise

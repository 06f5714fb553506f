#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>

#include <optional>

/// "Oblicz" of one measurement point of environmental noise emission (domain
/// HZ): per result row the mean operating time, the energy means of the
/// measured and the background levels and the emission level corrected for
/// the background; per period (day: the 8 least favourable hours, T = 480
/// min; night: the least favourable hour, T = 60 min) the index LAeq with its
/// uncertainty, the same index from the uncorrected levels ("z tłem") and the
/// total operating time. A pure function.
namespace tvx::measure::environment {

inline constexpr double kDayMinutes = 480.0;
inline constexpr double kNightMinutes = 60.0;
/// Above this difference between the measured and the background level the
/// background changes nothing worth correcting, dB.
inline constexpr double kNoCorrectionAbove = 10.0;
/// At or below this difference the background cannot be separated from the
/// emission: the measured level is kept as an upper limit, dB.
inline constexpr double kUpperLimitAtOrBelow = 3.0;
/// The sensitivity of a level to its operating time, 10 / ln 10.
inline constexpr double kTimeSensitivity = 4.34;

enum class Period { Day, Night };

/// One row of HALSRDWYNIKI or HALSRNWYNIKI as typed.
struct EmissionRow {
    QString ZrodloHalasu;
    QString CzasTp; ///< operating times tp, minutes (grid column 2)
    QString LAK;    ///< measurements "level/seconds" (column 3)
    QString LATlo;  ///< background levels, dB (column 4)
};

struct EmissionInput {
    /// Read: NiepWlasnaLab, NiepWlasnaProc, NiepWlasnaJedn, NiepewnoscBwProc, NiepewnoscBwJedn, OblNiepRozsz.
    MethodSettings method;
    QList<EmissionRow> day;
    QList<EmissionRow> night;
};

/// How the background entered a row's emission level.
enum class BackgroundCorrection {
    None,       ///< no background, or more than 10 dB below the measured level
    Subtracted, ///< LAek = 10 lg(10^(0,1 LAśr) - 10^(0,1 LAśr,t))
    UpperLimit, ///< 3 dB or less below: LAek = LAśr, an upper limit of the emission
};

struct EmissionRowResult {
    double LAsr = 0;    ///< energy mean of the measured levels, dB
    double LAek = 0;    ///< emission level, dB
    double LAsrTlo = 0; ///< energy mean of the background levels (0 without any), dB
    BackgroundCorrection correction = BackgroundCorrection::None;
    int levels = 0;    ///< measured levels used
    double tp = 0;     ///< mean operating time, minutes
    double uTp = 0;    ///< standard uncertainty of that mean
    double uLAsr = 0;  ///< standard uncertainty of the mean measured level
    double uTlo = 0;   ///< standard uncertainty of the mean background level
    double uLAek = 0;  ///< standard uncertainty of the emission level
    double c = 0;      ///< sensitivity of the index to LAek
    double d = 0;      ///< sensitivity of the index to tp, dB per minute
};

/// One period of a point. Without rows the period is not computed and its
/// fields stay empty.
struct PeriodResult {
    bool computed = false;
    double LAeq = 0;  ///< from the emission levels, dB
    double ULAeq = 0; ///< its uncertainty, k applied
    double LAeqT = 0; ///< from the measured levels ("z tłem"), dB
    double T = 0;     ///< total operating time, minutes
    double u = 0;     ///< combined standard uncertainty
    QList<EmissionRowResult> rows;
};

struct EmissionResult {
    PeriodResult day;
    PeriodResult night;
    double k = 1;
};

struct EmissionOutcome {
    std::optional<EmissionResult> result;
    std::optional<CalcError> error;
    QList<CalcError> warnings; ///< shown before the results or the error; the computation continues

    bool ok() const { return result.has_value(); }
};

/// The table name of a period in messages.
QString periodTitle(Period period);
/// "Wprowadź wyniki z badań przed wykonaniem obliczeń."
QString noResultsText();

/// Computes one point. Errors stop with nothing computed: both periods
/// without rows; an item that is not a number (operating time: column 2,
/// background: column 4, a measurement without a level or whose level is not
/// a number: column 3); a row without operating time; a row whose background
/// is not below its measured level. Warnings: too few measurements for their
/// spread; a row whose background is 3 dB or less below its measured level.
EmissionOutcome computeEmission(const EmissionInput& input);

} // namespace tvx::measure::environment

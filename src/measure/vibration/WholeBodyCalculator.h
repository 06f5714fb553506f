#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of whole-body vibration (domain DO): per task the rms
/// acceleration of each axis and its partial daily exposure; per position the
/// daily exposure of each axis A j(8) = k j sqrt(1/T0 sum a j,m^2 T m) with
/// the axis factors 1,4 (x, y) and 1 (z), the daily exposure A(8) of the
/// dominant axis, and A(30min), the largest k j a j,m of the tasks lasting 30
/// minutes or less; each with its uncertainty and multiple of the limit. A
/// pure function; the computation is all or nothing.
namespace tvx::measure::vibration {

inline constexpr double kAxisFactorX = 1.4;
inline constexpr double kAxisFactorY = 1.4;
inline constexpr double kAxisFactorZ = 1.0;
inline constexpr double kWholeBodyLimitA8 = 0.8;  ///< m/s2, A(8) and each axis
inline constexpr double kWholeBodyLimitA30 = 3.2; ///< m/s2, A(30min)

/// One row of DRGOGWYNIKI: the value lists as typed.
struct WholeBodyTask {
    QString CzasEksp; ///< durations, minutes (grid column 3)
    QString Ax;       ///< a w,x,j readings, m/s2 (column 4)
    QString Ay;       ///< column 5
    QString Az;       ///< column 6
};

struct WholeBodyInput {
    /// Read: GranicaOznaczalnosci, NiepewnoscBwProc, NiepewnoscBwJedn, the
    /// laboratory's own uncertainty and OblNiepRozsz.
    MethodSettings method;
    QList<WholeBodyTask> rows; ///< row r of messages is index r-1
};

/// What one task gives.
struct WholeBodyTaskResult {
    double AxSr = 0, AySr = 0, AzSr = 0;    ///< rms acceleration per axis
    double UdzAx = 0, UdzAy = 0, UdzAz = 0; ///< partial daily exposure per axis, k j a j,m sqrt(T m / T0)
    double Tm = 0, uTm = 0;                 ///< mean duration and its uncertainty
    double sx = 0, sy = 0, sz = 0;          ///< standard uncertainties of the axis means
};

/// An axis's daily exposure, its uncertainty (k applied) and its multiple of 0,8 m/s2.
struct AxisExposure {
    double value = 0;
    double U = 0;
    double K = 0;
};

struct WholeBodyResult {
    double Te = 0; ///< sum of the tasks' mean durations, minutes
    AxisExposure x, y, z;
    char dominant = 'x'; ///< the axis giving A(8); ties go to x, then y
    double A8h = 0, UA8h = 0, KA8h = 0;
    /// A(30min) with its uncertainty and multiple of 3,2 m/s2; empty without a short task.
    std::optional<double> AMax, UamAX, KAMax;
    double k = 1;
    QList<WholeBodyTaskResult> rows;
};

struct WholeBodyOutcome {
    QStringList notes; ///< the limit-of-quantification note, shown after the results are stored
    std::optional<WholeBodyResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors, each ending with no result: no rows; a
/// method term that is negative or not a number or a mode other than 1, 2, 3;
/// a value list that is empty, holds an item that is not a number or a
/// negative number ("Błąd danych: kolumna c, wiersz r ! Popraw dane.", rows in
/// order, columns 3 to 6 within a row); a task whose mean duration is 0.
/// An axis whose every reading is 0 is valid: its exposure is 0 and its
/// uncertainty comes from the method's components alone.
WholeBodyOutcome computeWholeBody(const WholeBodyInput& input);

} // namespace tvx::measure::vibration

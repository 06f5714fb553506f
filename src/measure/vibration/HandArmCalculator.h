#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of hand-arm vibration (domain DM), for each of two hands: per
/// task the rms acceleration of each axis, the vibration total value
/// a hv = sqrt(a x^2 + a y^2 + a z^2) and its partial daily exposure; per
/// hand the daily exposure A(8) = sqrt(1/T0 sum a hv,m^2 T m), A(30min) (the
/// largest a hv of the tasks lasting 30 minutes or less), their uncertainties
/// and multiples of the limits. The first hand is required; the second is
/// optional and gives nothing where it has no readings. A pure function; the
/// computation is all or nothing.
namespace tvx::measure::vibration {

inline constexpr double kHandArmLimitA8 = 2.8;   ///< m/s2
inline constexpr double kHandArmLimitA30 = 11.2; ///< m/s2

/// One row of DRGMIWYNIKI: the value lists as typed; the duration is shared by both hands.
struct HandArmTask {
    QString CzasEksp;         ///< column 3 of both grids
    QString AxRp, AyRp, AzRp; ///< first hand, columns 4 to 6
    QString AxRl, AyRl, AzRl; ///< second hand, columns 4 to 6, optional
};

struct HandArmInput {
    MethodSettings method; ///< as for whole-body vibration
    QList<HandArmTask> rows;
};

/// One task of one hand; every value empty for a second-hand task without readings.
struct HandTaskResult {
    std::optional<double> AxSr, AySr, AzSr; ///< rms acceleration per axis
    std::optional<double> Av;               ///< vibration total value a hv
    std::optional<double> UdzAv;            ///< partial daily exposure a hv sqrt(T m / T0)
    double uAv = 0;                         ///< standard uncertainty of a hv
};

/// One hand's position results; every one empty when it does not apply.
struct HandResult {
    std::optional<double> Te; ///< minutes: the tasks with all three lists of the hand
    std::optional<double> A8h, UA8h, KA8h;
    std::optional<double> A30m, UA30m, KA30m;
    QList<HandTaskResult> rows;
};

struct HandArmResult {
    HandResult first;
    HandResult second;
    double k = 1;
    QList<double> Tm; ///< mean duration per task, minutes
};

struct HandArmOutcome {
    QStringList notes;
    std::optional<HandArmResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// The suffixes of the messages naming the grid of a hand.
QString firstHandEnding();
QString secondHandEnding();

/// Computes one position. Errors, each ending with no result: no rows; a
/// method term that is negative or not a number or a mode other than 1, 2, 3;
/// on every row, the duration and the first hand's lists must be non-empty
/// lists of non-negative numbers (columns 3 to 6, first-hand message), and the
/// second hand's lists, where typed, lists of non-negative numbers (columns 4
/// to 6, second-hand message); a mean duration of 0; no first-hand
/// acceleration at all (its A(8) would be 0 and its uncertainty undefined).
HandArmOutcome computeHandArm(const HandArmInput& input);

} // namespace tvx::measure::vibration

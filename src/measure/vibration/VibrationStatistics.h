#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// What the whole-body (DO) and hand-arm (DM) vibration computations share:
/// the reading of their value lists, the statistics of a task's durations and
/// of an axis's readings with the limit-of-quantification rule, the check of
/// the method's uncertainty settings and their messages. Pure functions; no
/// widgets, no SQL.
namespace tvx::measure::vibration {

/// The reference duration of the daily exposure A(8), minutes.
inline constexpr double kReferenceMinutes = 480.0;
/// Tasks whose mean duration is at most this count towards A(30min), minutes.
inline constexpr double kShortTaskMinutes = 30.0;

/// The mean duration of a task and the standard uncertainty of that mean.
struct DurationStatistics {
    double mean = 0;        ///< T m, minutes
    double uncertainty = 0; ///< u T,m: sqrt(sum (T i - T m)^2 / (n (n - 1))); 0 for one duration
};

/// The readings of one axis of one task.
struct AxisStatistics {
    double rms = 0;             ///< a m = sqrt(sum a i^2 / N): the task's acceleration, m/s2
    double meanUncertainty = 0; ///< s m = sqrt(sum (a i - mean)^2 / (N (N - 1))); 0 for one reading
    bool replaced = false;      ///< a reading was below the limit of quantification and taken as the limit
};

/// The standard uncertainty of the arithmetic mean of `values`; 0 for fewer than two.
double meanUncertainty(const QList<double>& values);

DurationStatistics durationStatistics(const QList<double>& minutes);

/// The statistics of `readings` after every reading below `loq` has been
/// replaced by `loq`; all zero for no readings.
AxisStatistics axisStatistics(QList<double> readings, double loq);

/// The numbers of a value list that must hold at least one finite number, none
/// negative; empty for anything else (a bad item, no item at all).
std::optional<QList<double>> readNonNegativeList(const QString& text);

/// The numbers of an optional value list: no items gives an empty list; empty
/// optional for a bad item or a negative number.
std::optional<QList<double>> readOptionalList(const QString& text);

/// The method's uncertainty components, its own-uncertainty terms and its limit
/// of quantification may not be negative or not numbers, and OblNiepRozsz must
/// be 1, 2 or 3; the first fault found, naming the method's field.
std::optional<CalcError> methodError(const MethodSettings& method);
/// What both vibration computations check first: there are rows
/// ("Wprowadź wyniki z badań przed wykonaniem obliczeń."), then methodError.
std::optional<CalcError> commonInputError(bool noRows, const MethodSettings& method);

/// The laboratory's own uncertainty of `value`: (NiepWlasnaProc/100 value + NiepWlasnaJedn) k.
double ownUncertainty(const MethodSettings& method, double value, double k);

/// The note shown after a computation that took readings below the limit of
/// quantification `loq` as the limit.
QString belowLoqNote(double loq);

/// "Błąd danych: kolumna c, wiersz r" followed by `ending` (" ! Popraw dane." or
/// ", tabela ręka pierwsza ! Popraw dane.").
CalcError dataError(const char* field, int column, int row, const QString& ending, const QString& table = {});

} // namespace tvx::measure::vibration

#pragma once

#include "measure/kit/CalcError.h"

#include <QString>

/// The messages both energy-expenditure computations share. Pure functions.
namespace tvx::measure::workload {

/// "Oblicz" on a position without activities.
QString noActivitiesText();

/// Activities whose durations sum to 0 leave nothing to weight the rates by.
QString zeroDurationText();

/// "Błąd danych: kolumna c, wiersz r ! Popraw dane." for field `field`.
CalcError rowDataError(const QString& field, int column, int row);

/// The note after a computation that took readings below the limit of
/// quantification `loq` (W/m2) as the limit.
QString belowLoqRateNote(double loq);

} // namespace tvx::measure::workload

#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of workplace lighting (domain OS): for every zone of a room the
/// mean illuminance Eśr of its readings, the uniformity Uo = Emin / Eśr and
/// the uncertainty of both. A pure function: no widgets, no SQL. All or
/// nothing: an error means nothing may be written.
namespace tvx::measure::lighting {

/// One zone: its readings Ei as typed in the grid (a value list, lx).
struct LightingZoneInput {
    QString Natezenie;
};

struct WorkplaceLightingInput {
    /// Read: the four budget components, the laboratory's own uncertainty,
    /// OblNiepRozsz and GranicaOznaczalnosci.
    MethodSettings method;
    QList<LightingZoneInput> zones; ///< OSWWYNIKI in index order; row r of messages is index r-1
};

/// What "Oblicz" stores in one zone, unrounded; the uncertainties are k times
/// the standard ones.
struct LightingZoneResult {
    double SrednieE = 0;       ///< Eśr, lx
    double USrednie = 0;       ///< U(Eśr), lx
    double Rownomiernosc = 0;  ///< Uo
    double URownomiernosc = 0; ///< U(Uo)
    // The intermediate values.
    double Emin = 0;
    int n = 0;
    double uMean = 0; ///< standard uncertainty of Eśr
    double uMin = 0;  ///< standard uncertainty of Emin (component budget), 0 with the laboratory's own
    double uUniformity = 0;
};

struct WorkplaceLightingOutcome {
    QList<LightingZoneResult> zones; ///< one per input zone, when no error
    QStringList notes;               ///< the limit-of-quantification note
    std::optional<CalcError> error;
    double k = 1;

    bool ok() const { return !error.has_value(); }
};

/// The grid column of the readings as the messages name it, and the column
/// of the form's grid it stands in.
inline constexpr int kReadingsColumnNamed = 4;
inline constexpr int kReadingsGridColumn = 3;

/// Computes every zone. Errors, the first ending the computation: a zone
/// whose readings are missing (an empty cell or separators only) or hold an
/// item that is not a number ("Błąd danych: kolumna 4, wiersz r ! Popraw
/// dane."); a zone whose smallest reading is 0 (the same with "Niedopuszczalna
/// wartość 0"). A reading below the method's limit of quantification is used
/// as entered and reported in a note.
WorkplaceLightingOutcome computeWorkplaceLighting(const WorkplaceLightingInput& input);

/// The note after a computation that used readings below the limit `loq` (lx).
QString lightingBelowLoqNote(double loq);

} // namespace tvx::measure::lighting

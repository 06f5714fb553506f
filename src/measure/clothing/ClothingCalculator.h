#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>

#include <optional>

/// "Oblicz" of the thermal insulation of a clothing ensemble (domain IC):
/// the sum of the items' effective insulation converted into the insulation
/// of the ensemble, Icl = 0,835 sum + 0,161 clo (ISO 9920), also in m2K/W
/// (1 clo = 0,155 m2K/W), with its uncertainty. A pure function.
namespace tvx::measure::clothing {

inline constexpr double kSummationSlope = 0.835;
inline constexpr double kSummationOffset = 0.161; ///< clo
inline constexpr double kCloInSi = 0.155;         ///< m2K/W per clo

struct ClothingInput {
    /// Read: NiepewnoscBwProc, NiepewnoscBwJedn, the laboratory's own uncertainty, OblNiepRozsz.
    MethodSettings method;
    QList<double> items; ///< each item's Clo, in table order
};

struct ClothingResult {
    double sum = 0;               ///< the items' sum, clo
    double CLO = 0, UCLO = 0;     ///< Icl and its uncertainty (k applied), clo
    double CLOSI = 0, UCLOSI = 0; ///< the same in m2K/W
    double u = 0, k = 1;
};

struct ClothingOutcome {
    std::optional<ClothingResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// The message of "Oblicz" on a position without items.
QString noItemsText();

/// Computes one ensemble. Errors: no items; an item's insulation negative or
/// not a number ("Błąd danych: kolumna 2, wiersz r ! Popraw dane.").
ClothingOutcome computeClothing(const ClothingInput& input);

} // namespace tvx::measure::clothing

#pragma once
// TRaport21 (whole-body), TRaport22 (hand-arm)

#include "measure/common/MeasurementCard.h"

namespace tvx::measure::vibration {

/// The measurement cards of the vibration domains, group "CZYNNIK FIZYCZNY".
/// "WYNIK POMIARU" gives A(8) and A(30min) with their uncertainties (of each
/// hand for hand-arm vibration, the hands named first and second as the
/// results form records them, the side being written in the transducer
/// location); a row whose value is empty is left out. "INTERPRETACJA WYNIKU"
/// gives the limits and the multiples.
class VibrationCards {
public:
    /// `code` is "DO" or "DM".
    static CardContent content(const QString& code);
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data, const QString& code);
};

} // namespace tvx::measure::vibration

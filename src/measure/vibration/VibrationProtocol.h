#pragma once
// TRaport3 (whole-body), TRaport4 (hand-arm)

#include "measure/common/MeasurementProtocol.h"

namespace tvx::measure::vibration {

/// The measurement protocols of the vibration domains. After each position's
/// description, "OCENA NARAŻENIA ZAWODOWEGO": for whole-body vibration the
/// daily exposure of each axis, the dominant A(8) against 0,8 m/s2 and
/// A(30min) against 3,2 m/s2; for hand-arm vibration A(8) against 2,8 m/s2 and
/// A(30min) against 11,2 m/s2 of each hand. Then the exposure time, the
/// working day and "WYNIKI POMIARÓW": every task with its readings as typed
/// (for each hand, with the rms accelerations, a hv and the task's partial
/// exposure).
class VibrationProtocol {
public:
    /// `code` is "DO" or "DM".
    static ProtocolContent content(const QString& code);
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data, const QString& code);
};

} // namespace tvx::measure::vibration

#pragma once
// TRaport17 (stationary sampling), TRaport15 (direct-reading instruments).

#include "measure/common/MeasurementProtocol.h"

namespace tvx::measure::chemical {

/// The measurement protocol of a stationary-sampling (CS) or direct-reading
/// (GT) scope line. After each position's description: the agent, its
/// method and limit of quantification; the assessment against NDS with Xgw,
/// its multiple, DGw and GGw, the exposure time (and for CS the flow and the
/// conversion to reference conditions); the activities with their means and
/// limits (GT: with the readings as typed) and, for CS, the air samples of
/// each activity; then, when the position has short processes, the
/// assessment against NDSCh with the two highest means and the processes
/// with their samples.
class ChemicalGeometricProtocol {
public:
    static ProtocolContent content(bool stationary);
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data, bool stationary);
};

} // namespace tvx::measure::chemical

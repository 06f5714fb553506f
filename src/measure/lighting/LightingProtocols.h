#pragma once

#include "measure/common/MeasurementProtocol.h"

namespace tvx::measure::lighting {

/// TRaport11: "Protokół z badań oświetlenia miejsc pracy". Per room its
/// description and lighting, then a line per zone: readings, mean and
/// uniformity with their uncertainties, and the requirement.
class WorkplaceLightingProtocol {
public:
    static ProtocolContent content();
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

/// TRaport12: "Protokół z badań oświetlenia ewakuacyjnego". Per room its
/// description, its emergency luminaires, then each zone with its results,
/// its requirement and its measuring points.
class EmergencyLightingProtocol {
public:
    static ProtocolContent content();
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

} // namespace tvx::measure::lighting

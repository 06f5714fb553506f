#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::lighting {

/// Workplace lighting (OS) as the position workflow shows it: rooms, their
/// zones and the protocol (no measurement cards).
DomainDescriptor workplaceLightingDomain();

/// Emergency lighting (OE) as the position workflow shows it: rooms with their
/// luminaires, zones with their measuring points, and the protocol.
DomainDescriptor emergencyLightingDomain();

} // namespace tvx::measure::lighting

#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::lighting {

/// Workplace lighting (OS) as the position workflow shows it: rooms, their
/// zones and the protocol (no measurement cards).
DomainDescriptor workplaceLightingDomain();

/// Emergency lighting (OE) as the position workflow shows it: rooms with their
/// luminaires, zones with their measuring points, and the protocol.
DomainDescriptor emergencyLightingDomain();

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> lightingDomains();

} // namespace tvx::measure::lighting

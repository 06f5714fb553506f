#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::lighting {

/// Workplace lighting (OS): rooms (OSWZLEC) and their zones (OSWWYNIKI), the
/// mean illuminance and the uniformity of each zone.
DomainDescription workplaceLightingDescription();

/// Emergency lighting (OE): rooms (OSWEWZLEC), their zones (OSWEWWYNIKI) with
/// the measuring points (OSWEWPUNKT) and their luminaires (OPREWAK).
DomainDescription emergencyLightingDescription();

} // namespace tvx::measure::lighting

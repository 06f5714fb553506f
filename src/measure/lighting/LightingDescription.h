#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::lighting {

/// Workplace lighting (OS): rooms (OSWZLEC) and their zones (OSWWYNIKI), the
/// mean illuminance and the uniformity of each zone.
DomainDescription workplaceLightingDescription();

/// Emergency lighting (OE): rooms (OSWEWZLEC), their zones (OSWEWWYNIKI) with
/// the measuring points (OSWEWPUNKT) and their luminaires (OPREWAK).
DomainDescription emergencyLightingDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> lightingDescriptions();

} // namespace tvx::measure::lighting

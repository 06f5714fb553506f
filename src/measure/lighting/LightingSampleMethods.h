#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the lighting domains, for a fresh database.
namespace tvx::measure::lighting {

void addWorkplaceLightingSampleMethod(SampleLaboratory& lab);
void addEmergencyLightingSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::lighting

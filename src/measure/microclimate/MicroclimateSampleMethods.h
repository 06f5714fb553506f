#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the microclimate domains, for a fresh database.
namespace tvx::measure::microclimate {

void addHotEnvironmentSampleMethod(SampleLaboratory& lab);
void addModerateEnvironmentSampleMethod(SampleLaboratory& lab);
void addColdEnvironmentSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::microclimate

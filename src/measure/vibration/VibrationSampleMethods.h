#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the vibration domains, for a fresh database.
namespace tvx::measure::vibration {

void addWholeBodySampleMethod(SampleLaboratory& lab);
void addHandArmSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::vibration

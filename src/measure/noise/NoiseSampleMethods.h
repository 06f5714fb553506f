#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the noise domains, for a fresh database.
namespace tvx::measure::noise {

void addDailyNoiseSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::noise

#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the dust domains, for a fresh database.
namespace tvx::measure::dust {

void addDustPersonalSampleMethod(SampleLaboratory& lab);
void addDustStationarySampleMethod(SampleLaboratory& lab);
void addFibreSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::dust

#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the chemical domains, for a fresh database.
namespace tvx::measure::chemical {

void addChemicalPersonalSampleMethod(SampleLaboratory& lab);
void addChemicalStationarySampleMethod(SampleLaboratory& lab);
void addChemicalInstrumentSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::chemical

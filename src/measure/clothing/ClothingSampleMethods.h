#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the clothing insulation domains, for a fresh database.
namespace tvx::measure::clothing {

void addClothingSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::clothing

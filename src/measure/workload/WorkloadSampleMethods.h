#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the energy expenditure domains, for a fresh database.
namespace tvx::measure::workload {

void addVentilationSampleMethod(SampleLaboratory& lab);
void addTableMethodSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::workload

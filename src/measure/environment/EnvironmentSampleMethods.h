#pragma once

namespace tvx::measure {
class SampleLaboratory;
}

/// The sample laboratory's methods of the environmental noise domains, for a fresh database.
namespace tvx::measure::environment {

void addEnvironmentSampleMethod(SampleLaboratory& lab);

} // namespace tvx::measure::environment

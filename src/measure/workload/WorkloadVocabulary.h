#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::workload {

/// What the registers, the method catalogue and the test report call energy expenditure by the table method
/// (`WL`).
const DomainVocabulary& tableMethodVocabulary();
/// What the registers, the method catalogue and the test report call energy expenditure by lung ventilation
/// (`WW`).
const DomainVocabulary& ventilationVocabulary();

} // namespace tvx::measure::workload

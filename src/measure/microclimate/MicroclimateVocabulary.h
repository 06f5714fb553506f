#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::microclimate {

/// What the registers, the method catalogue and the test report call the moderate environment (`MU`).
const DomainVocabulary& moderateEnvironmentVocabulary();
/// What the registers, the method catalogue and the test report call the hot environment (`MG`).
const DomainVocabulary& hotEnvironmentVocabulary();
/// What the registers, the method catalogue and the test report call the cold environment (`MZ`).
const DomainVocabulary& coldEnvironmentVocabulary();

} // namespace tvx::measure::microclimate

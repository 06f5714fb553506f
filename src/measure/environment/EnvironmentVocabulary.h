#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::environment {

/// What the registers, the method catalogue and the test report call the noise an installation emits into the
/// environment (`HZ`).
const DomainVocabulary& environmentVocabulary();

} // namespace tvx::measure::environment

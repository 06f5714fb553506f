#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::clothing {

/// What the registers, the method catalogue and the test report call the thermal insulation of a clothing
/// ensemble (`IC`).
const DomainVocabulary& clothingVocabulary();

} // namespace tvx::measure::clothing

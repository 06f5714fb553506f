#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::lighting {

/// What the registers, the method catalogue and the test report call the lighting of workplaces (`OS`).
const DomainVocabulary& workplaceLightingVocabulary();
/// What the registers, the method catalogue and the test report call emergency lighting (`OE`).
const DomainVocabulary& emergencyLightingVocabulary();

} // namespace tvx::measure::lighting

#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::chemical {

/// What the registers, the method catalogue and the test report call the personal sampling of chemical agents
/// (`CD`).
const DomainVocabulary& chemicalPersonalVocabulary();
/// What the registers, the method catalogue and the test report call the stationary sampling of chemical
/// agents (`CS`).
const DomainVocabulary& chemicalStationaryVocabulary();
/// What the registers, the method catalogue and the test report call chemical agents read with direct-reading
/// instruments (`GT`).
const DomainVocabulary& chemicalInstrumentVocabulary();

} // namespace tvx::measure::chemical

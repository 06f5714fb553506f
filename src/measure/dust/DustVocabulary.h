#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::dust {

/// What the registers, the method catalogue and the test report call the personal sampling of dust (`PD`).
const DomainVocabulary& dustPersonalVocabulary();
/// What the registers, the method catalogue and the test report call the stationary sampling of dust (`PS`).
const DomainVocabulary& dustStationaryVocabulary();
/// What the registers, the method catalogue and the test report call respirable dust and fibres (`PW`).
const DomainVocabulary& fibreVocabulary();

} // namespace tvx::measure::dust

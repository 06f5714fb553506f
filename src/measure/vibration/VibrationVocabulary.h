#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::vibration {

/// What the registers, the method catalogue and the test report call whole-body vibration (`DO`).
const DomainVocabulary& wholeBodyVocabulary();
/// What the registers, the method catalogue and the test report call hand-arm vibration (`DM`).
const DomainVocabulary& handArmVocabulary();

} // namespace tvx::measure::vibration

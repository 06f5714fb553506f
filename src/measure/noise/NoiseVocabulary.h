#pragma once

#include "measure/kit/DomainVocabulary.h"

namespace tvx::measure::noise {

/// What the registers, the method catalogue and the test report call the 8-hour noise exposure (`HS`).
const DomainVocabulary& dailyNoiseVocabulary();
/// What the registers, the method catalogue and the test report call the weekly noise exposure (`HW`).
const DomainVocabulary& weeklyNoiseVocabulary();

} // namespace tvx::measure::noise

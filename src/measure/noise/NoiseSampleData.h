#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::noise {

struct NoiseVariant;

/// Two described work positions with their tasks, for the first scope line of
/// the noise domain in a fresh database, so a new user sees a complete
/// example; the weekly domain's durations are those of five such days.
QList<SamplePosition> sampleNoisePositions(const NoiseVariant& variant);

} // namespace tvx::measure::noise

#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::environment {

/// The sample description: a plant with two noise sources and two
/// measurement points, each with day and night rows.
QList<SamplePosition> sampleEnvironmentPositions();

} // namespace tvx::measure::environment

#pragma once

#include "measure/kit/DomainDescription.h"

/// The sample rooms a fresh database shows for the two lighting domains.
namespace tvx::measure::lighting {

/// An office with two zones judged against EN 12464-1.
QList<SamplePosition> sampleWorkplaceLighting();

/// An escape corridor with its luminaires, an escape route measured along its
/// centre line and a first-aid point, judged against EN 1838.
QList<SamplePosition> sampleEmergencyLighting();

} // namespace tvx::measure::lighting

#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::microclimate {

/// Hot environments (MG): MIKGOZLEC with its activities in MIKGOWYNIKI; the
/// WBGT of the position against the reference WBGT of the metabolic rate.
DomainDescription hotEnvironmentDescription();

/// Moderate environments (MU): MIKUMZLEC with its activities in MIKUMWYNIKI;
/// PMV and PPD of the position and of each activity.
DomainDescription moderateEnvironmentDescription();

/// Cold environments (MZ): MIKZIZLEC with its activities in MIKZIWYNIKI;
/// IREQ, the required clothing, the wind chill and the allowed exposure time
/// of each activity.
DomainDescription coldEnvironmentDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> microclimateDescriptions();

} // namespace tvx::measure::microclimate

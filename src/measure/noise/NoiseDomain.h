#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::noise {

/// The descriptor of domain HS, noise with 8-hour exposure: tables HALZLEC,
/// HALWYNIKI and HALWYNWIDMO with their cascade, the positions list TForm30,
/// description TForm29, results TForm31, the protocol TRaport1 and the card
/// TRaport19, and the sample positions of a fresh database. A description
/// copied from the weekly noise domain (HW) keeps the working-day length of
/// the target, because it means a different day in each domain.
DomainDescriptor noiseDomain();

} // namespace tvx::measure::noise

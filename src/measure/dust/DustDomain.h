#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::dust {

/// Industrial dust by personal sampling (PD) as the position workflow shows it.
DomainDescriptor dustPersonalDomain();

/// Industrial dust by stationary sampling (PS).
DomainDescriptor dustStationaryDomain();

/// Respirable dust and fibres by personal sampling (PW).
DomainDescriptor fibreDomain();

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> dustDomains();

} // namespace tvx::measure::dust

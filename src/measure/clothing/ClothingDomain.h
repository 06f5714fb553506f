#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::clothing {

/// Clothing insulation ("IC") as the position workflow shows it.
DomainDescriptor clothingDomain();

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> clothingDomains();

} // namespace tvx::measure::clothing

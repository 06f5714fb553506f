#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::environment {

/// Environmental noise emission (HZ) in the position workflow: "Wprowadź
/// wyniki badań" opens the description form itself, which prints the
/// protocol.
DomainDescriptor environmentDomain();

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> environmentDomains();

} // namespace tvx::measure::environment

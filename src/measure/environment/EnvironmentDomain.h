#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::environment {

/// Environmental noise emission (HZ) in the position workflow: "Wprowadź
/// wyniki badań" opens the description form itself, which prints the
/// protocol.
DomainDescriptor environmentDomain();

} // namespace tvx::measure::environment

#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::workload {

/// Energy expenditure by lung ventilation (WW).
DomainDescription ventilationDescription();
/// Energy expenditure by Lehmann's tables (WL).
DomainDescription tableMethodDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> workloadDescriptions();

} // namespace tvx::measure::workload

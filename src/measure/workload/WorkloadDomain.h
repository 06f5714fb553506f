#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::workload {

/// Energy expenditure, "WW" (lung ventilation) or "WL" (Lehmann's tables), as
/// the position workflow shows it.
DomainDescriptor workloadDomain(const QString& code);

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> workloadDomains();

} // namespace tvx::measure::workload

#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::microclimate {

/// Hot (`code` "MG"), moderate ("MU") or cold ("MZ") environments as the
/// position workflow shows them: the positions list with each position's
/// results, the description form, the results form, the protocol and, for
/// the hot and cold environments, the cards.
DomainDescriptor microclimateDomain(const QString& code);

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> microclimateDomains();

} // namespace tvx::measure::microclimate

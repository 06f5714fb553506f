#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::vibration {

/// Whole-body (`code` "DO") or hand-arm ("DM") vibration as the position
/// workflow shows it: the positions list with the exposures of each position,
/// the shared description form, the results form, the protocol and the cards.
DomainDescriptor vibrationDomain(const QString& code);

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> vibrationDomains();

} // namespace tvx::measure::vibration

#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::clothing {

/// Thermal insulation of a clothing ensemble (IC): no limit values, no cards,
/// left out of the test report.
DomainDescription clothingDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> clothingDescriptions();

} // namespace tvx::measure::clothing

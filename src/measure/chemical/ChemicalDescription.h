#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::chemical {

/// Chemical agents by personal sampling (CD): CHEMDIZLEC with its two sample
/// tables, the shift index Cw and the two highest short-term concentrations.
DomainDescription chemicalPersonalDescription();

} // namespace tvx::measure::chemical

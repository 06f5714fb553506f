#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::chemical {

/// Chemical agents by personal sampling (CD): CHEMDIZLEC with its two sample
/// tables, the shift index Cw and the two highest short-term concentrations.
DomainDescription chemicalPersonalDescription();

/// Chemical agents by stationary sampling (CS): CHEMSTZLEC with its
/// activities and short processes and the samples of each, the index Xgw
/// with its confidence limits and the two highest short-term means.
DomainDescription chemicalStationaryDescription();

/// Chemical agents by direct-reading instruments (GT): CHEMTOKZLEC with its
/// activities and short processes, each with its readings in ppm.
DomainDescription chemicalInstrumentDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> chemicalDescriptions();

} // namespace tvx::measure::chemical

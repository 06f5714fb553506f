#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::dust {

/// Industrial dust by personal sampling (PD): PYLDIZLEC with its sampling
/// rows and control filters, the total and the respirable index Cw.
DomainDescription dustPersonalDescription();

/// Industrial dust by stationary sampling (PS): PYLSTZLEC with its
/// activities and the filter samples of each fraction, the total and the
/// respirable index Xgw with their confidence limits.
DomainDescription dustStationaryDescription();

/// Respirable dust and fibres by personal sampling (PW): PYLWLZLEC with its
/// dust filters, fibre counts and control filters, the dust's index in
/// mg/m3 and the fibres' in fibres/cm3.
DomainDescription fibreDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> dustDescriptions();

} // namespace tvx::measure::dust

#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::environment {

/// Environmental noise emission (HZ): one description of the plant per scope
/// line, with its noise sources and measurement points; each point's day and
/// night rows give its indices LAeq,D and LAeq,N.
DomainDescription environmentDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> environmentDescriptions();

} // namespace tvx::measure::environment

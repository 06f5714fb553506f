#pragma once

#include "measure/common/DomainDescriptor.h"

#include <QList>

namespace tvx::measure {

/// The windows and printouts every domain folder offers, the folders in the
/// order the program lists their domains; written by the build from its one
/// list of domain folders.
QList<DomainDescriptor> offeredWindows();

} // namespace tvx::measure

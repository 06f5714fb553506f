#pragma once

#include "DomainDescription.h"

#include <QList>

namespace tvx::measure {

/// Every domain folder's descriptions, the folders in the order the program
/// lists their domains. The build writes it from its one list of domain
/// folders, so that the catalogue names no folder.
QList<DomainDescription> registeredDescriptions();

} // namespace tvx::measure

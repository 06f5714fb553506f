/*
 * Keeps the process-wide Interaction in one pointer; interaction() throws std::logic_error until
 * setInteraction installs a non-null service.
 */
#include "Interaction.h"

#include <stdexcept>

namespace tvx {

namespace {
Interaction* g_service = nullptr;
}

Interaction& interaction()
{
    if (!g_service)
        throw std::logic_error("Interaction service not installed");
    return *g_service;
}

void setInteraction(Interaction* service)
{
    g_service = service;
}

} // namespace tvx

#include "MeasureDomains.h"

#include "common/DomainRegistry.h"
#include "noise/NoiseDomain.h"

namespace tvx::measure {

const DomainRegistry& builtDomains()
{
    static const DomainRegistry registry = [] {
        DomainRegistry r;
        r.add(noise::noiseDomain(QStringLiteral("HS")));
        r.add(noise::noiseDomain(QStringLiteral("HW")));
        return r;
    }();
    return registry;
}

} // namespace tvx::measure

#include "MeasureDomains.h"

#include "chemical/ChemicalDomain.h"
#include "clothing/ClothingDomain.h"
#include "common/DomainRegistry.h"
#include "dust/DustDomain.h"
#include "environment/EnvironmentDomain.h"
#include "lighting/LightingDomain.h"
#include "microclimate/MicroclimateDomain.h"
#include "noise/NoiseDomain.h"
#include "vibration/VibrationDomain.h"
#include "workload/WorkloadDomain.h"

namespace tvx::measure {

const DomainRegistry& builtDomains()
{
    static const DomainRegistry registry = [] {
        DomainRegistry r;
        r.add(noise::noiseDomain(QStringLiteral("HS")));
        r.add(noise::noiseDomain(QStringLiteral("HW")));
        r.add(chemical::chemicalPersonalDomain());
        r.add(vibration::vibrationDomain(QStringLiteral("DO")));
        r.add(vibration::vibrationDomain(QStringLiteral("DM")));
        r.add(chemical::chemicalStationaryDomain());
        r.add(chemical::chemicalInstrumentDomain());
        r.add(lighting::workplaceLightingDomain());
        r.add(lighting::emergencyLightingDomain());
        r.add(dust::dustPersonalDomain());
        r.add(dust::dustStationaryDomain());
        r.add(dust::fibreDomain());
        r.add(microclimate::microclimateDomain(QStringLiteral("MG")));
        r.add(microclimate::microclimateDomain(QStringLiteral("MU")));
        r.add(microclimate::microclimateDomain(QStringLiteral("MZ")));
        r.add(workload::workloadDomain(QStringLiteral("WW")));
        r.add(workload::workloadDomain(QStringLiteral("WL")));
        r.add(clothing::clothingDomain());
        r.add(environment::environmentDomain());
        return r;
    }();
    return registry;
}

} // namespace tvx::measure

#include "MeasureDomains.h"

#include "chemical/ChemicalDomain.h"
#include "clothing/ClothingDomain.h"
#include "common/DomainRegistry.h"
#include "dust/DustDomain.h"
#include "environment/EnvironmentDomain.h"
#include "kit/DomainCatalog.h"
#include "lighting/LightingDomain.h"
#include "microclimate/MicroclimateDomain.h"
#include "noise/NoiseDomain.h"
#include "vibration/VibrationDomain.h"
#include "workload/WorkloadDomain.h"

#include <QList>

namespace tvx::measure {

const DomainRegistry& builtDomains()
{
    static const DomainRegistry registry = [] {
        // Each domain folder offers the windows and printouts of its domains.
        QList<DomainDescriptor> offered;
        for (const QList<DomainDescriptor>& folder :
             {chemical::chemicalDomains(), dust::dustDomains(), noise::noiseDomains(),
              environment::environmentDomains(), vibration::vibrationDomains(),
              microclimate::microclimateDomains(), lighting::lightingDomains(), workload::workloadDomains(),
              clothing::clothingDomains()})
            offered << folder;
        // Registered in the catalogue's install order, so that the program and
        // the command line number a fresh database's sample rows alike.
        DomainRegistry r;
        for (const DomainDescription* d : domainCatalog().installOrder())
            for (qsizetype i = 0; i < offered.size(); ++i)
                if (offered[i].code == d->code) {
                    r.add(offered.takeAt(i));
                    break;
                }
        for (const DomainDescriptor& d : offered)
            r.add(d);
        return r;
    }();
    return registry;
}

} // namespace tvx::measure

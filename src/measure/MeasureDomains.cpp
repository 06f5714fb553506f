#include "MeasureDomains.h"

#include "DomainWindowFolders.h"
#include "common/DomainRegistry.h"
#include "kit/DomainCatalog.h"

#include <QList>

namespace tvx::measure {

const DomainRegistry& builtDomains()
{
    static const DomainRegistry registry = [] {
        // Each domain folder offers the windows and printouts of its domains.
        QList<DomainDescriptor> offered = offeredWindows();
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

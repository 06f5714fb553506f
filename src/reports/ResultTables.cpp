#include "reports/ResultTables.h"

#include "measure/kit/DomainCatalog.h"
#include "reports/DomainTables.h"

namespace tvx::reports {

ResultTableWriter resultTableWriter(const QString& domain, const data::Schema& schema)
{
    const measure::DomainDescription* d = measure::domainCatalog().built(domain);
    if (!d || !DomainTables::available(schema, *d))
        return {};
    return [d](ReportContext& context, int layout) { DomainTables(context, *d).write(layout); };
}

} // namespace tvx::reports

#include "ScopeDomainNames.h"

#include "measure/kit/DomainCatalog.h"

namespace tvx::orders {

QString methodListDomainName(const QString& code)
{
    // The list is narrow: some names are shortened to fit it.
    const measure::DomainDescription* d = measure::domainCatalog().find(code);
    if (!d)
        return {};
    return d->methodListName.isEmpty() ? d->name : d->methodListName;
}

} // namespace tvx::orders

#include "DomainNames.h"

#include "measure/kit/DomainCatalog.h"

namespace tvx::db {

QStringList domainCodes()
{
    return measure::domainCatalog().codes();
}

QString domainName(const QString& code)
{
    return measure::domainName(code);
}

} // namespace tvx::db

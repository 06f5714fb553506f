#include "DomainVocabulary.h"

#include "DomainCatalog.h"

namespace tvx::measure {

const DomainVocabulary& vocabularyOf(const QString& code)
{
    static const DomainVocabulary none;
    const DomainDescription* d = domainCatalog().find(code);
    return d && d->vocabulary ? *d->vocabulary : none;
}

} // namespace tvx::measure

/*
 * Reads domain vocabularies through the catalogue. An unknown code, or a domain without a
 * vocabulary, yields one shared default-constructed vocabulary. rankedDomains keeps the domains a
 * caller-chosen rank places and stably orders them by it.
 */
#include "DomainVocabulary.h"

#include "DomainCatalog.h"

#include <algorithm>

namespace tvx::measure {

const DomainVocabulary& vocabularyOf(const QString& code)
{
    // Returned by reference, so it lives for the whole program; all its ranks are -1.
    static const DomainVocabulary none;
    const DomainDescription* d = domainCatalog().find(code);
    return d && d->vocabulary ? *d->vocabulary : none;
}

QList<const DomainDescription*> rankedDomains(const std::function<int(const DomainVocabulary&)>& rank)
{
    QList<const DomainDescription*> out;
    for (const DomainDescription* d : domainCatalog().all())
        if (d->vocabulary && rank(*d->vocabulary) >= 0)
            out << d;
    std::stable_sort(out.begin(), out.end(), [&rank](const DomainDescription* a, const DomainDescription* b) {
        return rank(*a->vocabulary) < rank(*b->vocabulary);
    });
    return out;
}

} // namespace tvx::measure

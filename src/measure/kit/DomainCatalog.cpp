/*
 * Holds the program's single domain catalogue, built on first use from the registered descriptions
 * in program order. Each added description has its calculation wrapped by withFiniteResults. When
 * it has a vocabulary, it also takes its names and ranks from the vocabulary's identity. Lookups
 * scan the deque linearly in program order. The deque keeps the addresses handed out by find, all
 * and the ordered lists unchanged when later domains are appended.
 */
#include "DomainCatalog.h"

#include "DomainRegistrations.h"
#include "DomainVocabulary.h"
#include "FiniteResults.h"

#include <algorithm>
#include <limits>

namespace tvx::measure {

namespace {

/// Gives the description the names and ranks its domain declares.
void nameFromVocabulary(DomainDescription& d)
{
    // Overwrites whatever names and ranks the description carried; its own flags are left as the
    // description set them.
    const DomainIdentity& i = d.vocabulary->identity;
    d.name = i.name;
    d.methodListName = i.methodListName;
    d.reportName = i.reportName;
    d.reportStage = i.reportStage;
    d.fragmentPrefix = i.fragmentPrefix;
    d.placeholderLetters = i.placeholderLetters;
    d.methodologyRank = i.methodologyRank;
    d.resultTableRank = i.resultTableRank;
    d.reportProgress = i.reportProgress;
    d.assessmentRank = i.assessmentRank;
    d.dateUnionRank = i.dateUnionRank;
    d.methodCatalogueRank = i.methodCatalogueRank;
}

} // namespace

QList<DetailTable> DomainDescription::computedDetails() const
{
    QList<DetailTable> out;
    for (const DetailTable& t : details)
        if (t.computed)
            out << t;
    return out;
}

const DetailTable* DomainDescription::detail(const QString& table) const
{
    for (const DetailTable& t : details)
        if (t.table.compare(table, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void DomainCatalog::add(DomainDescription domain)
{
    // Wrapped before the replace-or-append below, so a replacing description is wrapped as well.
    domain.calculate = withFiniteResults(std::move(domain.calculate));
    if (domain.vocabulary)
        nameFromVocabulary(domain);
    // A code already present is replaced in place and keeps its original place in program order;
    // codes are compared exactly as stored.
    for (DomainDescription& d : domains_) {
        if (d.code == domain.code) {
            d = std::move(domain);
            return;
        }
    }
    domains_.push_back(std::move(domain));
}

const DomainDescription* DomainCatalog::find(const QString& code) const
{
    // Only the query is trimmed and upper-cased, so a stored code is found only when it is held in
    // upper case.
    const QString wanted = code.trimmed().toUpper();
    for (const DomainDescription& d : domains_)
        if (d.code == wanted)
            return &d;
    return nullptr;
}

const DomainDescription* DomainCatalog::built(const QString& code) const
{
    const DomainDescription* d = find(code);
    // A domain with an empty positionTable is reported as absent.
    return d && d->isBuilt() ? d : nullptr;
}

const DomainDescription* DomainCatalog::byPositionTable(const QString& table) const
{
    // Returns the first built domain in program order whose position table matches, ignoring case.
    for (const DomainDescription& d : domains_)
        if (d.isBuilt() && d.positionTable.compare(table, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QList<const DomainDescription*> DomainCatalog::all() const
{
    QList<const DomainDescription*> out;
    for (const DomainDescription& d : domains_)
        out << &d;
    return out;
}

QList<const DomainDescription*> DomainCatalog::builtDomains() const
{
    QList<const DomainDescription*> out;
    for (const DomainDescription& d : domains_)
        if (d.isBuilt())
            out << &d;
    return out;
}

QList<const DomainDescription*> DomainCatalog::installOrder() const
{
    // A domain without an install rank still gets installed, last.
    auto rank = [](const DomainDescription* d) {
        const int r = d->vocabulary ? d->vocabulary->identity.installRank : -1;
        // Example: install ranks 2, -1 and 0 sort as 0, 2, then the unranked one at INT_MAX; the
        // stable sort keeps program order among equal ranks.
        return r < 0 ? std::numeric_limits<int>::max() : r;
    };
    QList<const DomainDescription*> out = builtDomains();
    std::stable_sort(out.begin(), out.end(), [&rank](const DomainDescription* a, const DomainDescription* b) {
        return rank(a) < rank(b);
    });
    return out;
}

QStringList DomainCatalog::codes() const
{
    QStringList out;
    for (const DomainDescription& d : domains_)
        out << d.code;
    return out;
}

QStringList DomainCatalog::orderedBy(int DomainDescription::*rank) const
{
    QList<const DomainDescription*> ranked;
    // Negative ranks are left out; for example ranks A=1, B=-1, C=0 give C, A, with ties kept in
    // program order.
    for (const DomainDescription& d : domains_)
        if (d.*rank >= 0)
            ranked << &d;
    std::stable_sort(
        ranked.begin(), ranked.end(),
        [rank](const DomainDescription* a, const DomainDescription* b) { return a->*rank < b->*rank; });
    QStringList out;
    for (const DomainDescription* d : ranked)
        out << d->code;
    return out;
}

const DomainCatalog& domainCatalog()
{
    // Built once on the first call, as a function-local static; later calls return the same
    // catalogue.
    static const DomainCatalog catalog = [] {
        DomainCatalog c;
        // Each domain folder registers its domains, in the order the program lists them.
        QList<DomainDescription> descriptions = registeredDescriptions();
        for (DomainDescription& d : descriptions)
            c.add(std::move(d));
        return c;
    }();
    return catalog;
}

QString domainName(const QString& code)
{
    const DomainDescription* d = domainCatalog().find(code);
    return d ? d->name : QString();
}

} // namespace tvx::measure

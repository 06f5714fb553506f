#pragma once

#include "DomainDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace tvx::measure {

/// The one list of the program's measurement domains: every domain code the
/// program knows, in the order it lists them, with the description of each.
/// Every other list of domain codes is derived from it.
class DomainCatalog {
public:
    /// Adds (or replaces) the description of `domain.code`.
    void add(DomainDescription domain);

    /// The description of `code` (case and surrounding blanks ignored), or
    /// nullptr for a code that is no domain.
    const DomainDescription* find(const QString& code) const;
    /// The description of a built domain, or nullptr.
    const DomainDescription* built(const QString& code) const;
    /// The description whose position table is `table`, or nullptr.
    const DomainDescription* byPositionTable(const QString& table) const;

    /// Every description, in program order.
    QList<const DomainDescription*> all() const;
    /// The domains whose positions this build records, in program order.
    QList<const DomainDescription*> builtDomains() const;
    /// The built domains in the order they are installed on a database (their
    /// tables, cascades and sample positions), which is also the order of the
    /// positions workflow's registry: a program without windows installs
    /// them alike.
    QList<const DomainDescription*> installOrder() const;
    QStringList codes() const;

    /// The codes ordered by one of the report's ranks (-1 left out).
    QStringList orderedBy(int DomainDescription::*rank) const;

private:
    std::deque<DomainDescription> domains_;
};

/// The program's catalogue: every domain, described by its own folder and
/// registered here once.
const DomainCatalog& domainCatalog();

/// The name shown for a domain code; empty for a code that is no domain.
QString domainName(const QString& code);

} // namespace tvx::measure

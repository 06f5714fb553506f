#include "DomainRegistry.h"

#include "db/DatabaseModule.h"
#include "db/DomainInstall.h"
#include "db/DomainNames.h"
#include "measure/kit/FiniteResults.h"

namespace tvx::measure {

void DomainRegistry::add(DomainDescriptor domain)
{
    domain.calculate = withFiniteResults(std::move(domain.calculate));
    for (DomainDescriptor& d : domains_) {
        if (d.code == domain.code) {
            d = std::move(domain);
            return;
        }
    }
    domains_.push_back(std::move(domain));
}

const DomainDescriptor* DomainRegistry::find(const QString& code) const
{
    const QString wanted = code.trimmed().toUpper();
    for (const DomainDescriptor& d : domains_)
        if (d.code == wanted)
            return &d;
    return nullptr;
}

QList<const DomainDescriptor*> DomainRegistry::domains() const
{
    QList<const DomainDescriptor*> all;
    for (const DomainDescriptor& d : domains_)
        all << &d;
    return all;
}

void DomainRegistry::install(db::DatabaseModule& database) const
{
    QList<const DomainDescription*> all;
    for (const DomainDescriptor& d : domains_)
        all << &d;
    db::installDomains(database, all);
}

namespace {

const DetailTable* firstRows(const DomainDescriptor& d)
{
    for (const DetailTable& t : d.details)
        if (t.master == d.positionTable)
            return &t;
    return nullptr;
}

} // namespace

QString DomainDescriptor::resultsTable() const
{
    const DetailTable* t = firstRows(*this);
    return t ? t->table : QString();
}

QString DomainDescriptor::resultsLink() const
{
    const DetailTable* t = firstRows(*this);
    return t ? t->linkField : QString();
}

QString DomainDescriptor::resultsIndex() const
{
    const DetailTable* t = firstRows(*this);
    return t ? t->index : QString();
}

QString DomainRegistry::notBuiltText(const QString& code)
{
    const QString name = db::domainName(code.trimmed().toUpper());
    if (name.isEmpty())
        return {};
    return QStringLiteral("Wprowadzanie wyników badań w dziedzinie \"%1\" nie jest jeszcze dostępne w tej "
                          "wersji programu. Dla tej pozycji zakresu zlecenia nie można otworzyć listy "
                          "stanowisk.")
        .arg(name);
}

} // namespace tvx::measure

#include "DomainCatalog.h"

#include "FiniteResults.h"

#include "measure/chemical/ChemicalDescription.h"
#include "measure/dust/DustDescription.h"
#include "measure/environment/EnvironmentDescription.h"
#include "measure/clothing/ClothingDescription.h"
#include "measure/lighting/LightingDescription.h"
#include "measure/microclimate/MicroclimateDescription.h"
#include "measure/noise/NoiseDescription.h"
#include "measure/vibration/VibrationDescription.h"
#include "measure/workload/WorkloadDescription.h"

#include <algorithm>
#include <iterator>

namespace tvx::measure {

namespace {

struct Identity {
    const char* code;
    const char* name;
    const char* methodListName;
    const char* reportName;
    const char* reportStage;
    const char* positionTable;
    int methodology;
    int resultTable;
    int assessment;
    int dateUnion;
};

// Program order, names as shown, report names and progress rows as the report
// writes them (trailing blanks included); ranks give the report's sequences.
const Identity kIdentities[] = {
    {"CD", "Chemia (w tym metale) próbki powietrza metoda dozymetrii indywidualnej",
     "Chemia (w tym metale), met. dozymetrii", "Czynnik chemiczny",
     "Tabele - czynniki chemiczne metoda dozymetryczna", "CHEMDIZLEC", 0, 14, 9, 9},
    {"CS", "Chemia (w tym metale) próbki powietrza metoda stacjonarna",
     "Chemia (w tym metale), met. stacjonarna", "Czynnik chemiczny",
     "Tabele - czynniki chemiczne metoda stacjonarna", "CHEMSTZLEC", 1, 15, 11, 10},
    {"GT", "Chemia pomiary za pomocą przyrządów o bezpośrednim odczycie", "", "Czynnik chemiczny",
     "Tabele - czynniki chemiczne przyrządy o szybkim odczycie", "CHEMTOKZLEC", 2, 16, 10, 11},
    {"PD", "Pyły przemysłowe metoda dozymetrii indywidualnej", "Pyły, met. dozymetrii indywidualnej",
     "Pyły przemysłowe", "Tabele - Pyły metoda dozymetryczna", "PYLDIZLEC", 3, 11, 12, 6},
    {"PS", "Pyły przemysłowe metoda stacjonarna", "Pyły, met. stacjonarna", "Pyły przemysłowe",
     "Tabele - Pyły metoda stacjonarna", "PYLSTZLEC", 5, 13, 14, 7},
    {"PW", "Pyły i włókna respirabilne metoda dozymetrii indywidualnej",
     "Pyły i włókna respirabilne met. dozymetrii indywidualnej", "Pyły i włókna respirabilne",
     "Tabele - Pyły i włókna respirabilne ", "PYLWLZLEC", 4, 12, 13, 8},
    {"HS", "Hałas, ekspozycja 8 godzinna", "", "Hałas", "Tabele - Hałas ekspozycja 8 godzinna", "HALZLEC",
     6, 0, 0, 0},
    {"HW", "Hałas, ekspozycja tygodniowa", "", "Hałas", "Tabele - Hałas ekspozycja tygodniowa",
     "HALWIKZLEC", 7, 1, 1, 1},
    {"HZ", "Emisja hałasu do środowiska od instalacji", "", "", "", "HALSRZLEC", -1, -1, -1, -1},
    {"DO", "Drgania o działaniu ogólnym", "", "Drgania o działaniu ogólnym", "Tabele - Drgania ogólne",
     "DRGOGZLEC", 8, 2, 2, 2},
    {"DM", "Drgania o działaniu miejscowym", "", "Drgania o działaniu miejscowym",
     "Tabele - Drgania miejscowe", "DRGMIZLEC", 9, 3, 3, 3},
    {"MU", "Mikroklimat umiarkowany", "", "Mikroklimat umiarkowany", "Tabele - Mikroklimat umiarkowany",
     "MIKUMZLEC", 10, 4, 4, 15},
    {"MG", "Mikroklimat gorący", "", "Mikroklimat gorący", "Tabele - Mikroklimat gorący", "MIKGOZLEC", 11,
     5, 5, 14},
    {"MZ", "Mikroklimat zimny", "", "Mikroklimat zimny", "Tabele - Mikroklimat zimny", "MIKZIZLEC", 12, 6,
     6, 16},
    {"OS", "Oświetlenie miejsc pracy", "", "Oświetlenie miejsc pracy", "Tabele - Oświetlenie miejsc pracy",
     "OSWZLEC", 13, 9, -1, 4},
    {"OE", "Oświetlenie ewakuacyjne", "", "Oświetlenie ewakuacyjne", "Tabele - Oświetlenie ewakuacyjne",
     "OSWEWZLEC", 14, 10, -1, 5},
    {"WL", "Wydatek energetyczny (metoda tablicowa)", "",
     "Wydatek energetyczny oceniany metodą tabelaryczną ", "Tabele - Wydatek energetyczny", "WYDMTZLEC",
     16, 8, 7, 13},
    {"WW", "Wydatek energetyczny (metoda wentylacji płuc)", "",
     "Wydatek energetyczny oceniany metodą wentylacji płuc", "Tabele - Wydatek energetyczny", "WYDWPZLEC",
     15, 7, 8, 12},
    {"IC", "Odporność cieplna zestawu odzieży", "", "", "", "", -1, -1, -1, -1},
};

// The method catalogue lists the domains in program order, fibres last.
const char* const kMethodCatalogueOrder[] = {"CD", "CS", "GT", "PD", "PS", "HS", "HW", "HZ", "DO", "DM",
                                             "MU", "MG", "MZ", "OS", "OE", "WL", "WW", "IC", "PW"};

DomainDescription identity(const Identity& i)
{
    DomainDescription d;
    d.code = QString::fromLatin1(i.code);
    d.name = QString::fromUtf8(i.name);
    d.methodListName = QString::fromUtf8(i.methodListName);
    d.reportName = QString::fromUtf8(i.reportName);
    d.reportStage = QString::fromUtf8(i.reportStage);
    d.positionTableKnown = QString::fromLatin1(i.positionTable);
    d.methodologyRank = i.methodology;
    d.resultTableRank = i.resultTable;
    d.assessmentRank = i.assessment;
    d.dateUnionRank = i.dateUnion;
    for (int r = 0; r < int(std::size(kMethodCatalogueOrder)); ++r)
        if (d.code == QLatin1String(kMethodCatalogueOrder[r]))
            d.methodCatalogueRank = r;
    d.chemical = d.code == QLatin1String("CD") || d.code == QLatin1String("CS") || d.code == QLatin1String("GT");
    d.inGeneralReport = d.code != QLatin1String("HZ") && d.code != QLatin1String("IC");
    if (d.code == QLatin1String("CD"))
        d.fragmentPrefix = QStringLiteral("CHDI");
    else if (d.code == QLatin1String("CS"))
        d.fragmentPrefix = QStringLiteral("CHST");
    else if (d.code == QLatin1String("GT"))
        d.fragmentPrefix = QStringLiteral("CHGT");
    if (d.code == QLatin1String("GT"))
        d.placeholderLetters = QStringLiteral("CG");
    return d;
}

/// Lays a built domain's own description over the catalogue's identity of it.
DomainDescription merged(const DomainDescription& identityOf, DomainDescription built)
{
    built.name = identityOf.name;
    built.methodListName = identityOf.methodListName;
    built.reportName = identityOf.reportName;
    built.reportStage = identityOf.reportStage;
    built.fragmentPrefix = identityOf.fragmentPrefix;
    built.placeholderLetters = identityOf.placeholderLetters;
    built.chemical = identityOf.chemical;
    built.inGeneralReport = identityOf.inGeneralReport;
    built.methodologyRank = identityOf.methodologyRank;
    built.resultTableRank = identityOf.resultTableRank;
    built.assessmentRank = identityOf.assessmentRank;
    built.dateUnionRank = identityOf.dateUnionRank;
    built.methodCatalogueRank = identityOf.methodCatalogueRank;
    built.positionTableKnown = identityOf.positionTableKnown;
    return built;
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
    domain.calculate = withFiniteResults(std::move(domain.calculate));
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
    const QString wanted = code.trimmed().toUpper();
    for (const DomainDescription& d : domains_)
        if (d.code == wanted)
            return &d;
    return nullptr;
}

const DomainDescription* DomainCatalog::built(const QString& code) const
{
    const DomainDescription* d = find(code);
    return d && d->isBuilt() ? d : nullptr;
}

const DomainDescription* DomainCatalog::byPositionTable(const QString& table) const
{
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
    static const char* const kOrder[] = {"HS", "HW", "CD", "DO", "DM", "CS", "GT", "OS", "OE", "PD",
                                         "PS", "PW", "MG", "MU", "MZ", "WW", "WL", "IC", "HZ"};
    QList<const DomainDescription*> out;
    for (const char* code : kOrder)
        if (const DomainDescription* d = built(QLatin1String(code)))
            out << d;
    // A domain built but not named above still gets installed, last.
    for (const DomainDescription* d : builtDomains())
        if (!out.contains(d))
            out << d;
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
    for (const DomainDescription& d : domains_)
        if (d.*rank >= 0)
            ranked << &d;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [rank](const DomainDescription* a, const DomainDescription* b) { return a->*rank < b->*rank; });
    QStringList out;
    for (const DomainDescription* d : ranked)
        out << d->code;
    return out;
}

const DomainCatalog& domainCatalog()
{
    static const DomainCatalog catalog = [] {
        DomainCatalog c;
        for (const Identity& i : kIdentities)
            c.add(identity(i));
        QList<DomainDescription> descriptions = noise::noiseDescriptions();
        descriptions << chemical::chemicalPersonalDescription();
        descriptions << vibration::wholeBodyDescription() << vibration::handArmDescription();
        descriptions << chemical::chemicalStationaryDescription() << chemical::chemicalInstrumentDescription();
        descriptions << lighting::workplaceLightingDescription() << lighting::emergencyLightingDescription();
        descriptions << dust::dustPersonalDescription() << dust::dustStationaryDescription()
                     << dust::fibreDescription();
        descriptions << microclimate::hotEnvironmentDescription();
        descriptions << microclimate::moderateEnvironmentDescription();
        descriptions << microclimate::coldEnvironmentDescription();
        descriptions << workload::ventilationDescription() << workload::tableMethodDescription();
        descriptions << clothing::clothingDescription();
        descriptions << environment::environmentDescription();
        for (DomainDescription built : descriptions) {
            const DomainDescription identityOf = *c.find(built.code);
            c.add(merged(identityOf, std::move(built)));
        }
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

#include "DomainNames.h"

#include <QHash>

namespace tvx::db {

namespace {

struct Domain {
    const char* code;
    const char* name;
};

constexpr Domain kDomains[] = {
    {"CD", "Chemia (w tym metale) próbki powietrza metoda dozymetrii indywidualnej"},
    {"CS", "Chemia (w tym metale) próbki powietrza metoda stacjonarna"},
    {"GT", "Chemia pomiary za pomocą przyrządów o bezpośrednim odczycie"},
    {"PD", "Pyły przemysłowe metoda dozymetrii indywidualnej"},
    {"PS", "Pyły przemysłowe metoda stacjonarna"},
    {"PW", "Pyły i włókna respirabilne metoda dozymetrii indywidualnej"},
    {"HS", "Hałas, ekspozycja 8 godzinna"},
    {"HW", "Hałas, ekspozycja tygodniowa"},
    {"HZ", "Emisja hałasu do środowiska od instalacji"},
    {"DO", "Drgania o działaniu ogólnym"},
    {"DM", "Drgania o działaniu miejscowym"},
    {"MU", "Mikroklimat umiarkowany"},
    {"MG", "Mikroklimat gorący"},
    {"MZ", "Mikroklimat zimny"},
    {"OS", "Oświetlenie miejsc pracy"},
    {"OE", "Oświetlenie ewakuacyjne"},
    {"WL", "Wydatek energetyczny (metoda tablicowa)"},
    {"WW", "Wydatek energetyczny (metoda wentylacji płuc)"},
    {"IC", "Odporność cieplna zestawu odzieży"},
};

} // namespace

QStringList domainCodes()
{
    QStringList codes;
    for (const Domain& d : kDomains)
        codes << QString::fromLatin1(d.code);
    return codes;
}

QString domainName(const QString& code)
{
    for (const Domain& d : kDomains)
        if (code == QLatin1String(d.code))
            return QString::fromUtf8(d.name);
    return {};
}

} // namespace tvx::db

#include "reports/ReportDomains.h"

#include "db/DomainNames.h"

namespace tvx::reports::domains {

namespace {

struct Entry {
    const char* code;
    const char* reportName;
    const char* stage;
    const char* positionTable;
};

// Names and progress rows as the report writes them (trailing blanks included).
const Entry kEntries[] = {
    {"CD", "Czynnik chemiczny", "Tabele - czynniki chemiczne metoda dozymetryczna", "CHEMDIZLEC"},
    {"CS", "Czynnik chemiczny", "Tabele - czynniki chemiczne metoda stacjonarna", "CHEMSTZLEC"},
    {"GT", "Czynnik chemiczny", "Tabele - czynniki chemiczne przyrządy o szybkim odczycie", "CHEMTOKZLEC"},
    {"PD", "Pyły przemysłowe", "Tabele - Pyły metoda dozymetryczna", "PYLDIZLEC"},
    {"PS", "Pyły przemysłowe", "Tabele - Pyły metoda stacjonarna", "PYLSTZLEC"},
    {"PW", "Pyły i włókna respirabilne", "Tabele - Pyły i włókna respirabilne ", "PYLWLZLEC"},
    {"HS", "Hałas", "Tabele - Hałas ekspozycja 8 godzinna", "HALZLEC"},
    {"HW", "Hałas", "Tabele - Hałas ekspozycja tygodniowa", "HALWIKZLEC"},
    {"DO", "Drgania o działaniu ogólnym", "Tabele - Drgania ogólne", "DRGOGZLEC"},
    {"DM", "Drgania o działaniu miejscowym", "Tabele - Drgania miejscowe", "DRGMIZLEC"},
    {"MU", "Mikroklimat umiarkowany", "Tabele - Mikroklimat umiarkowany", "MIKUMZLEC"},
    {"MG", "Mikroklimat gorący", "Tabele - Mikroklimat gorący", "MIKGOZLEC"},
    {"MZ", "Mikroklimat zimny", "Tabele - Mikroklimat zimny", "MIKZIZLEC"},
    {"OS", "Oświetlenie miejsc pracy", "Tabele - Oświetlenie miejsc pracy", "OSWZLEC"},
    {"OE", "Oświetlenie ewakuacyjne", "Tabele - Oświetlenie ewakuacyjne", "OSWEWZLEC"},
    {"WL", "Wydatek energetyczny oceniany metodą tabelaryczną ", "Tabele - Wydatek energetyczny",
     "WYDMTZLEC"},
    {"WW", "Wydatek energetyczny oceniany metodą wentylacji płuc", "Tabele - Wydatek energetyczny",
     "WYDWPZLEC"},
};

const Entry* find(const QString& code)
{
    for (const Entry& e : kEntries)
        if (code == QLatin1String(e.code))
            return &e;
    return nullptr;
}

QStringList codes(const char* spaced)
{
    return QString::fromLatin1(spaced).split(u' ');
}

} // namespace

QString reportName(const QString& code)
{
    const Entry* e = find(code);
    return e ? QString::fromUtf8(e->reportName) : db::domainName(code);
}

bool isChemical(const QString& code)
{
    return code == QLatin1String("CD") || code == QLatin1String("CS") || code == QLatin1String("GT");
}

QStringList excluded()
{
    return codes("HZ IC");
}

QStringList methodologyOrder()
{
    return codes("CD CS GT PD PW PS HS HW DO DM MU MG MZ OS OE WW WL");
}

QString fragmentPrefix(const QString& code)
{
    if (code == QLatin1String("CD"))
        return QStringLiteral("CHDI");
    if (code == QLatin1String("CS"))
        return QStringLiteral("CHST");
    if (code == QLatin1String("GT"))
        return QStringLiteral("CHGT");
    return code;
}

QString placeholderLetters(const QString& code)
{
    return code == QLatin1String("GT") ? QStringLiteral("CG") : code;
}

QStringList resultTableOrder()
{
    return codes("HS HW DO DM MU MG MZ WW WL OS OE PD PW PS CD CS GT");
}

QString resultTableStage(const QString& code)
{
    const Entry* e = find(code);
    return e ? QString::fromUtf8(e->stage) : QString();
}

QStringList assessmentOrder()
{
    return codes("HS HW DO DM MU MG MZ WL WW CD GT CS PD PW PS");
}

QStringList positionTables()
{
    return codes("HALZLEC HALWIKZLEC DRGOGZLEC DRGMIZLEC OSWZLEC OSWEWZLEC PYLDIZLEC PYLSTZLEC PYLWLZLEC "
                 "CHEMDIZLEC CHEMSTZLEC CHEMTOKZLEC WYDWPZLEC WYDMTZLEC MIKGOZLEC MIKUMZLEC MIKZIZLEC");
}

QString positionTable(const QString& code)
{
    const Entry* e = find(code);
    return e ? QString::fromLatin1(e->positionTable) : QString();
}

} // namespace tvx::reports::domains

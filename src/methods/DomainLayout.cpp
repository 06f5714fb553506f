#include "DomainLayout.h"

#include "measure/kit/DomainCatalog.h"

#include <QHash>

namespace tvx::methods {

namespace {

const char* const kSameResultCaption = "Wskaźnik narażenia (miejsc po przecinku)";

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

UncertaintyGroup budgetGroup(const char* caption, const char* unit, bool first)
{
    UncertaintyGroup g;
    g.shown = true;
    g.caption = s(caption);
    g.percent = {first ? QStringLiteral("NiepewnoscBwProc") : QStringLiteral("NiepewnoscAwProc"),
                 {},
                 QStringLiteral("w %")};
    g.units = {first ? QStringLiteral("NiepewnoscBwJedn") : QStringLiteral("NiepewnoscAwJedn"), {}, s(unit)};
    g.budget = first ? Budget::B : Budget::A;
    return g;
}

/// Group 2 of the noise domains: the standard uncertainties of LAmax and
/// LCpeak in place of a budget.
UncertaintyGroup noiseLevels()
{
    UncertaintyGroup g;
    g.shown = true;
    g.percent = {QStringLiteral("NiepewnoscRozszeLAMAX"), QStringLiteral("Stand. La,max"),
                 QStringLiteral("dB")};
    g.units = {QStringLiteral("NiepewnoscRozszeLCPIK"), QStringLiteral("Stand. Lc,pik"),
               QStringLiteral("dB")};
    return g;
}

UncertaintyGroup fibres()
{
    UncertaintyGroup g;
    g.shown = true;
    g.caption = s("Niepewność oznaczenia włókien na sączku");
    g.percent = {QStringLiteral("NiepewnoscRozszeLAMAX"), {}, QStringLiteral("w %")};
    g.units = {QStringLiteral("NiepewnoscRozszeLCPIK"), {}, s("włókien")};
    g.budget = Budget::C;
    return g;
}

struct Row {
    const char* code;
    const char* cardName;
    const char* group1;
    const char* unit1;
    const char* group2; ///< nullptr: not shown; "" with unit2 "noise": the LAmax/LCpeak pair
    const char* unit2;
    const char* ownUnit;
    const char* quantUnit;
    const char* resultCaption;
    bool multipleEnabled;
    bool factorEnabled;
};

// clang-format off
const Row kRows[] = {
    {"CD", "Ochrona czystości powietrza. Pobieranie próbek powietrza do oznaczeń chemicznych metodą dozymetrii indywidualnej.",
     "Niepewność pobierania próbki powietrza", "dm3/min", "Niepewność oznaczenia związku w próbce", "mg", "mg/m3", "mg", kSameResultCaption, true, true},
    {"CS", "Ochrona czystości powietrza. Pobieranie próbek powietrza do oznaczeń chemicznych metodą stacjonarną.",
     "Niepewność pobierania próbki powietrza", "dm3/min", "Niepewność oznaczenia związku w próbce", "mg", "mg/m3", "mg", kSameResultCaption, true, true},
    {"GT", "Ochrona czystości powietrza. Pobieranie próbek powietrza za pomocą elektrycznych przyrządów o bezpośrednim odczycie.",
     "Niepewność oprzyrządowania", "mg/m3", "Dodatkowa składowa niepewności", "mg/m3", "mg/m3", "ppm", kSameResultCaption, true, true},
    {"PD", "Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu całkowitego i respirabilnego na stanowiskach pracy metodą dozymetrii indywidualnej.",
     "Niepewność pobierania próbki powietrza", "dm3/min", "Niepewność analizy wagowej", "mg", "mg/m3", "mg", kSameResultCaption, true, false},
    {"PS", "Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu całkowitego i respirabilnego na stanowiskach pracy metodą stacjonarną.",
     "Niepewność pobierania próbki powietrza", "dm3/min", "Niepewność analizy wagowej", "mg", "mg/m3", "mg", kSameResultCaption, true, false},
    {"PW", "Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu całkowitego i włókien respirabilnych metodą dozymetrii indywidualnej",
     "Niepewność pobierania próbki powietrza", "dm3/min", "Niepewność analizy wagowej", "mg", "wł./cm3", "mg", kSameResultCaption, true, false},
    {"HS", "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas.",
     "Niepewność oprzyrządowania", "dB", "", "noise", "dB", "dB", kSameResultCaption, true, false},
    {"HW", "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas, ekspozycja tygodniowa.",
     "Niepewność oprzyrządowania", "dB", "", "noise", "dB", "dB", kSameResultCaption, true, false},
    {"HZ", "Emisja hałasu do środowiska od instalacji i urządzeń.",
     "Niepewność oprzyrządowania", "dB", nullptr, "", "dB", "dB", kSameResultCaption, true, false},
    {"DO", "Drgania mechaniczne. Pomiar i obliczanie zawodowej ekspozycji na drgania o ogólnym działaniu na organizm człowieka.",
     "Niepewność oprzyrządowania", "m/s2", nullptr, "", "m/s2", "m/s2", kSameResultCaption, true, false},
    {"DM", "Drgania mechaniczne. Pomiar i wyznaczanie ekspozycji człowieka na drgania przenoszone przez kończyny górne.",
     "Niepewność oprzyrządowania", "m/s2", nullptr, "", "m/s2", "m/s2", kSameResultCaption, true, false},
    {"MU", "Analityczne wyznaczanie i interpretacja komfortu termicznego z zastosowaniem obliczania wskaźników PMV i PPD.",
     "Niepewność tempa metabolizmu", "W/m2", "Dodatkowa składowa niepewności", "w PMV", "w PMV", "", kSameResultCaption, false, false},
    {"MG", "Środowiska gorące -- Wyznaczanie obciążenia termicznego działającego na człowieka podczas pracy, oparte na wskaźniku WBGT.",
     "Niepewność sond temperaturowych", "°C", "Dodatkowa składowa niepewności", "°C", "°C", "°C", kSameResultCaption, false, false},
    {"MZ", "Wyznaczanie i interpretacja stresu termicznego wynikającego z ekspozycji na środowisko zimne.",
     "Niepewność sond temperaturowych", "°C", "Niepewność sondy anemometrycznej", "m/s", "°C", "°C", kSameResultCaption, false, false},
    {"OS", "Oświetlenie miejsc pracy.",
     "Niepewność oprzyrządowania", "lx", "Powtarzalność/Odtwarzalność", "lx", "lx", "lx", "Średnie natężenie (miejsc po przecinku)", false, false},
    {"OE", "Oświetlenie ewakuacyjne.",
     "Niepewność oprzyrządowania", "lx", "Powtarzalność/Odtwarzalność", "lx", "lx", "lx", "Średnie natężenie (miejsc po przecinku)", false, false},
    {"WL", "Określanie tempa metabolizmu. Metoda tablicowa.",
     "Niepewność metody", "W/m2", nullptr, "", "W/m2", "W/m2", kSameResultCaption, false, false},
    {"WW", "Określanie tempa metabolizmu. Metoda wentylacji płuc.",
     "Niepewność oprzyrządowania", "W/m2", "Powtarzalność/Odtwarzalność", "W/m2", "W/m2", "W/m2", kSameResultCaption, false, false},
    {"IC", "Ocena oporności cieplnej zestawu odzieży.",
     "Niepewność metody", "clo", nullptr, "", "clo", "clo", "Wskaźnik Icl (miejsc po przecinku)", false, false},
};
// clang-format on

DomainLayout fromRow(const Row& r)
{
    DomainLayout d;
    d.code = QString::fromLatin1(r.code);
    d.cardName = s(r.cardName);
    d.groups[0] = budgetGroup(r.group1, r.unit1, true);
    if (r.group2 && QLatin1String(r.unit2) == QLatin1String("noise"))
        d.groups[1] = noiseLevels();
    else if (r.group2)
        d.groups[1] = budgetGroup(r.group2, r.unit2, false);
    if (d.code == QLatin1String("PW")) {
        d.groups[2] = fibres();
        d.ppmFactorCaption = s("Granica oznaczalnosci (włókien/mm2)");
    }
    if (d.code == QLatin1String("GT"))
        d.ppmFactorCaption = QStringLiteral("Przelicznik z ppm na mg/m3");
    d.ireq = d.code == QLatin1String("MZ");
    d.ownEstimateUnit = s(r.ownUnit);
    d.quantLimitUnit = s(r.quantUnit);
    d.resultPlacesCaption = s(r.resultCaption);
    d.multiplePlacesEnabled = r.multipleEnabled;
    d.factorFieldsEnabled = r.factorEnabled;
    const measure::DomainDescription* described = measure::domainCatalog().find(d.code);
    d.factorRequiredOnPost = described && described->chemical;
    return d;
}

const QHash<QString, DomainLayout>& layouts()
{
    static const QHash<QString, DomainLayout> table = [] {
        QHash<QString, DomainLayout> t;
        for (const Row& r : kRows)
            t.insert(QString::fromLatin1(r.code), fromRow(r));
        return t;
    }();
    return table;
}

} // namespace

QString budgetTable(Budget budget)
{
    switch (budget) {
    case Budget::A:
        return QStringLiteral("NIEPEWNOSCI_A");
    case Budget::B:
        return QStringLiteral("NIEPEWNOSCI_B");
    case Budget::C:
        return QStringLiteral("NIEPEWNOSCI_C");
    case Budget::None:
        break;
    }
    return {};
}

const UncertaintyGroup& DomainLayout::groupOf(Budget budget) const
{
    for (const UncertaintyGroup& g : groups)
        if (g.budget == budget)
            return g;
    static const UncertaintyGroup none;
    return none;
}

const DomainLayout& domainLayout(const QString& code)
{
    static const DomainLayout unknown = [] {
        DomainLayout d;
        d.multiplePlacesEnabled = false;
        d.resultPlacesCaption = QString::fromUtf8(kSameResultCaption);
        return d;
    }();
    const auto it = layouts().constFind(code);
    return it == layouts().constEnd() ? unknown : *it;
}

QStringList methodDomainOrder()
{
    return measure::domainCatalog().orderedBy(&measure::DomainDescription::methodCatalogueRank);
}

QStringList reportedUncertaintyCaptions()
{
    return {s("Standardową"), s("Rozszerzoną k=2, dwustr. 95% przedział"),
            s("Rozszerzoną k=1,65, jednostr. 95% przedział")};
}

} // namespace tvx::methods

#include "MicroclimateSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

#include <optional>

namespace tvx::measure::microclimate {

namespace {

struct ClimateMethod {
    const char* domain;
    const char* factor;
    const char* description;
    const char* normNumber;
    const char* normTitle;
    BudgetComponent b;
    std::optional<BudgetComponent> a;
    QVariant ireqPercent, ireqClo;
};

// Hot, moderate and cold environments: one microclimate meter with its globe,
// wet-bulb, air-temperature, humidity and air-velocity probes.
void addClimateMethod(SampleLaboratory& lab, const ClimateMethod& c)
{
    const QVariant meter =
        lab.instrument({"Miernik mikroklimatu z sondami tg, tnw, ta, RH i va", "MK-40", "C22817", "LAB/008",
                        "WPB-008", false, 12},
                       {"Laboratorium Temperatury GUM", "GUM/T-1184/2026", QDate(2026, 3, 2), 12});
    const QVariant norm = lab.norm(c.normNumber, c.normTitle);
    SampleMethod m{.row = {c.domain,
                           c.factor,
                           c.factor,
                           0,
                           true,
                           "",
                           "",
                           0,
                           2,
                           {},
                           {},
                           "",
                           c.ireqPercent,
                           c.ireqClo,
                           c.description},
                   .typeB = {c.b},
                   .norms = {norm},
                   .staff = {lab.person(QStringLiteral("Piotr Zieliński"))},
                   .equipment = {meter}};
    if (c.a)
        m.typeA = {*c.a};
    lab.addMethod(m);
}

} // namespace

void addHotEnvironmentSampleMethod(SampleLaboratory& lab)
{
    addClimateMethod(
        lab, {"MG",
              "Mikroklimat gorący",
              "Pomiary temperatury poczernionej kuli, naturalnej wilgotnej i powietrza; wskaźnik WBGT.",
              "PN-EN 27243:2005",
              "Środowiska gorące -- Ocena obciążenia termicznego człowieka w środowisku pracy, oparta "
              "na wskaźniku WBGT (temperatura wilgotna i poczerniałej kuli)",
              {"Sondy temperaturowe", 0.3, false, 1.732},
              std::nullopt,
              {},
              {}});
}

void addModerateEnvironmentSampleMethod(SampleLaboratory& lab)
{
    addClimateMethod(
        lab, {"MU",
              "Mikroklimat umiarkowany",
              "Pomiary temperatury, wilgotności i prędkości powietrza; wskaźniki PMV i PPD.",
              "PN-EN ISO 7730:2006",
              "Ergonomia środowiska termicznego -- Analityczne wyznaczanie oraz interpretacja komfortu "
              "termicznego z zastosowaniem obliczania wskaźników PMV i PPD oraz kryteriów lokalnego "
              "komfortu termicznego",
              {"Oszacowanie tempa metabolizmu", 10, true, 1.732},
              BudgetComponent{"Składowa dodatkowa PMV", 0.05, false, 1},
              {},
              {}});
}

void addColdEnvironmentSampleMethod(SampleLaboratory& lab)
{
    addClimateMethod(lab,
                     {"MZ",
                      "Mikroklimat zimny",
                      "Pomiary temperatury, wilgotności i prędkości powietrza; wskaźniki IREQ i twc.",
                      "PN-EN ISO 11079:2008",
                      "Ergonomia środowiska termicznego -- Wyznaczanie i interpretacja stresu termicznego "
                      "wynikającego z ekspozycji na zimno z zastosowaniem wymaganej izolacyjności cieplnej "
                      "odzieży (IREQ) oraz wpływów miejscowego oziębienia",
                      {"Sondy temperaturowe", 0.3, false, 1.732},
                      BudgetComponent{"Sonda anemometryczna", 0.05, false, 1.732},
                      5.0,
                      0.05});
}

} // namespace tvx::measure::microclimate

#include "WorkloadSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::workload {

namespace {

QVariant metabolicRateNorm(SampleLaboratory& lab)
{
    return lab.norm("PN-EN ISO 8996:2021",
                    "Ergonomia środowiska termicznego -- Wyznaczanie tempa metabolizmu");
}

} // namespace

// Lung ventilation: the spirometer's budget B, the repeatability as budget A.
void addVentilationSampleMethod(SampleLaboratory& lab)
{
    const QVariant spirometer = lab.instrument(
        {"Miernik wentylacji płuc (spirometr przenośny)", "SP-20", "S11820", "LAB/009", "WPB-009", false, 12},
        {"Laboratorium Przepływu GUM", "GUM/P-0457/2026", QDate(2026, 3, 18), 12});
    const QVariant norm = metabolicRateNorm(lab);
    lab.addMethod({.row = {"WW",
                           "Wydatek energetyczny",
                           "Wydatek energetyczny",
                           10,
                           true,
                           "",
                           "",
                           0,
                           1,
                           {},
                           {},
                           "",
                           {},
                           {},
                           "Wyznaczanie tempa metabolizmu z pomiaru wentylacji płuc."},
                   .typeB = {{"Miernik wentylacji płuc", 5, true, 1.732}},
                   .typeA = {{{"Powtarzalność pomiarów", 3, true, 1}}},
                   .norms = {norm},
                   .limitBasis = false,
                   .staff = {lab.person(QStringLiteral("Piotr Zieliński"))},
                   .equipment = {spirometer}});
}

// Lehmann's tables: the tables' own spread as budget B.
void addTableMethodSampleMethod(SampleLaboratory& lab)
{
    lab.addMethod({.row = {"WL",
                           "Wydatek energetyczny",
                           "Wydatek energetyczny",
                           0,
                           true,
                           "",
                           "",
                           0,
                           1,
                           {},
                           {},
                           "",
                           {},
                           {},
                           "Ocena tempa metabolizmu metodą tabelaryczną wg G. Lehmanna."},
                   .typeB = {{"Rozrzut wartości tablicowych", 20, true, 1.732}},
                   .norms = {metabolicRateNorm(lab)},
                   .limitBasis = false,
                   .staff = {lab.person(QStringLiteral("Piotr Zieliński"))}});
}

} // namespace tvx::measure::workload

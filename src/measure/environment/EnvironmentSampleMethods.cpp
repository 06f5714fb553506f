#include "EnvironmentSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::environment {

// Noise emission: the sound level meter's budget B, the indices from the day and night rows.
void addEnvironmentSampleMethod(SampleLaboratory& lab)
{
    const QVariant norm =
        lab.norm("PN-ISO 1996-2:2009", "Akustyka -- Opis, pomiary i ocena hałasu środowiskowego -- "
                                       "Część 2: Wyznaczanie poziomów hałasu środowiskowego");
    lab.addMethod(
        {.row = {"HZ",
                 "Emisja hałasu do środowiska",
                 "Hałas w środowisku",
                 0,
                 true,
                 "",
                 "",
                 2,
                 1,
                 {},
                 {},
                 "",
                 {},
                 {},
                 "Pomiary emisji hałasu do środowiska od instalacji i urządzeń w punktach na granicy "
                 "terenów chronionych akustycznie."},
         .typeB = {{"Miernik poziomu dźwięku klasy 1", 0.7, false, 1}},
         .norms = {norm},
         .limitBasis = false,
         .staff = {lab.person(QStringLiteral("Piotr Zieliński"))},
         .equipment = {lab.instrument(QStringLiteral("LAB/001")),
                       lab.instrument(QStringLiteral("LAB/002"))}});
}

} // namespace tvx::measure::environment

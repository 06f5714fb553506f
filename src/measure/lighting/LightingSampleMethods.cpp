/*
 * Registers the sample laboratory's two lighting methods with the SampleLaboratory. Each method
 * has a catalogue row, its type B and type A uncertainty components, its norm, its staff and its
 * equipment, and the last three are fetched from the lab by key. Both methods set limitBasis to
 * false and share the same type A component, staff and instrument.
 */
#include "LightingSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::lighting {

// Lighting of workplaces; its domain does not use the limit-value multiple.
void addWorkplaceLightingSampleMethod(SampleLaboratory& lab)
{
    // The row values are positional; the two methods differ in the fourth value (1 here, 0.1 for
    // emergency lighting) and the ninth (0 here, 2 there).
    lab.addMethod({.row = {"OS",
                           "Oświetlenie",
                           "Oświetlenie",
                           1,
                           true,
                           "",
                           "",
                           2,
                           0,
                           {},
                           {},
                           "",
                           {},
                           {},
                           "Pomiary natężenia i równomierności oświetlenia."},
                   .typeB = {{"Luksomierz klasy B", 10, true, 1.732}},
                   .typeA = {{{"Powtarzalność odczytu", 2, true, 1}}},
                   .norms = {lab.norm(QStringLiteral("PN-EN 12464-1:2012"))},
                   .limitBasis = false,
                   .staff = {lab.person(QStringLiteral("Katarzyna Wójcik"))},
                   .equipment = {lab.instrument(QStringLiteral("LAB/003"))}});
}

// Emergency lighting: low illuminances, so an absolute component beside the relative one.
void addEmergencyLightingSampleMethod(SampleLaboratory& lab)
{
    // The extra resolution entry carries false where the meter entry carries true: the absolute
    // 0.01 lx sits beside the relative component.
    lab.addMethod(
        {.row = {"OE",
                 "Oświetlenie ewakuacyjne",
                 "Oświetlenie ewakuacyjne",
                 0.1,
                 true,
                 "",
                 "",
                 2,
                 2,
                 {},
                 {},
                 "",
                 {},
                 {},
                 "Pomiary natężenia oświetlenia ewakuacyjnego na drogach ewakuacyjnych i w strefach."},
         .typeB = {{"Luksomierz klasy B", 10, true, 1.732}, {"Rozdzielczość luksomierza", 0.01, false, 1}},
         .typeA = {{{"Powtarzalność odczytu", 2, true, 1}}},
         .norms = {lab.norm(QStringLiteral("PN-EN 1838:2005"))},
         .limitBasis = false,
         .staff = {lab.person(QStringLiteral("Katarzyna Wójcik"))},
         .equipment = {lab.instrument(QStringLiteral("LAB/003"))}});
}

} // namespace tvx::measure::lighting

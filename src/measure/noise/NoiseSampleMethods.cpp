#include "NoiseSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::noise {

// 8-hour exposure: the instrument budget B; LAmax and LCpeak in place of budget A.
void addDailyNoiseSampleMethod(SampleLaboratory& lab)
{
    lab.addMethod(
        {.row = {"HS",
                 "Hałas",
                 "Hałas",
                 40,
                 true,
                 "",
                 "",
                 2,
                 1,
                 {},
                 {},
                 "",
                 1.0,
                 1.0,
                 "Pomiary hałasu na stanowiskach pracy, strategia oparta na zadaniach."},
         .typeB = {{"Miernik poziomu dźwięku klasy 1", 0.7, false, 1},
                   {"Położenie mikrofonu", 1.0, false, 1}},
         .norms = {lab.norm(QStringLiteral("PN-EN ISO 9612:2011")),
                   lab.norm(QStringLiteral("PN-N-01307:1994"))},
         .staff = {lab.person(QStringLiteral("Anna Nowak")), lab.person(QStringLiteral("Piotr Zieliński"))},
         .equipment = {lab.instrument(QStringLiteral("LAB/001")), lab.instrument(QStringLiteral("LAB/002"))},
         .ranges = {{"Równoważny poziom dźwięku A", "40 dB", "140 dB"},
                    {"Szczytowy poziom dźwięku C", "70 dB", "143 dB"}}});
}

} // namespace tvx::measure::noise

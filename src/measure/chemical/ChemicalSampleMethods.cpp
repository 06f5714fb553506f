#include "ChemicalSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::chemical {

namespace {

QVariant samplingNorm(const SampleLaboratory& lab)
{
    return lab.norm(QStringLiteral("PN-Z-04008-7:2002"));
}

QVariant tester(const SampleLaboratory& lab)
{
    return lab.person(QStringLiteral("Piotr Zieliński"));
}

} // namespace

// Toluene, personal sampling, analysed by a subcontractor.
void addChemicalPersonalSampleMethod(SampleLaboratory& lab)
{
    lab.addMethod({.row = {"CD",
                           "Toluen",
                           "Toluen",
                           0.01,
                           false,
                           "Laboratorium Analiz Chemicznych Chemlab Sp. z o.o.",
                           "AB 999",
                           2,
                           2,
                           100.0,
                           200.0,
                           "Dozymetria indywidualna",
                           {},
                           {},
                           "Pobieranie próbek na rurki z węglem aktywnym."},
                   .typeB = {{"Kalibracja aspiratora", 5, true, 1.732}},
                   .typeA = {{{"Oznaczanie chromatograficzne", 8, true, 2}}},
                   .norms = {samplingNorm(lab), lab.norm(QStringLiteral("PB-02 wyd. 1"))},
                   .staff = {tester(lab)},
                   .equipment = {lab.instrument(QStringLiteral("LAB/004"))}});
}

// Styrene, stationary sampling on sorbent tubes.
void addChemicalStationarySampleMethod(SampleLaboratory& lab)
{
    lab.addMethod(
        {.row = {"CS",
                 "Styren",
                 "Styren",
                 0.005,
                 true,
                 "",
                 "",
                 2,
                 2,
                 50.0,
                 100.0,
                 "Metoda stacjonarna",
                 {},
                 {},
                 "Pobieranie próbek aspiratorami stacjonarnymi na rurki z węglem aktywnym, oznaczanie "
                 "chromatograficzne."},
         .typeB = {{"Kalibracja aspiratora", 5, true, 1}},
         .typeA = {{{"Oznaczanie chromatograficzne", 6, true, 1}}},
         .norms = {samplingNorm(lab)},
         .staff = {tester(lab)},
         .equipment = {lab.instrument(QStringLiteral("LAB/004"))}});
}

// Carbon monoxide read with a direct-reading meter: 1,16 mg/m3 per ppm, the
// limit of quantification in ppm.
void addChemicalInstrumentSampleMethod(SampleLaboratory& lab)
{
    const QVariant meter =
        lab.instrument({"Miernik tlenku węgla", "CO-5", "G48215", "LAB/010", "WPB-010", false, 12},
                       {"Laboratorium Gazów OUM Kraków", "OUM/G-0629/2026", QDate(2026, 2, 24), 12});
    lab.addMethod({.row = {"GT",
                           "Tlenek węgla",
                           "Tlenek węgla",
                           1,
                           true,
                           "",
                           "",
                           2,
                           1,
                           23.0,
                           117.0,
                           "Przyrząd o bezpośrednim odczycie",
                           {},
                           {},
                           "Pomiary stężenia tlenku węgla miernikiem elektrochemicznym."},
                   .typeB = {{"Miernik tlenku węgla", 5, true, 1}},
                   .typeA = {{{"Powtarzalność odczytu", 3, true, 1}}},
                   .ppmFactor = 1.16,
                   .norms = {samplingNorm(lab)},
                   .staff = {lab.person(QStringLiteral("Katarzyna Wójcik"))},
                   .equipment = {meter}});
}

} // namespace tvx::measure::chemical

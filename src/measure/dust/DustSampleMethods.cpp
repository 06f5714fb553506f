#include "DustSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::dust {

namespace {

const BudgetComponent kAspiratorCalibration{"Kalibracja aspiratora", 5, true, 1.732};
const BudgetComponent kFlowStability{"Stabilność przepływu", 5, true, 1.732};
const BudgetComponent kFilterWeighing{"Ważenie sączka", 0.02, false, 2};

QVariant samplingNorm(const SampleLaboratory& lab)
{
    return lab.norm(QStringLiteral("PN-Z-04008-7:2002"));
}

QVariant gravimetricNorm(const SampleLaboratory& lab)
{
    return lab.norm(QStringLiteral("PN-Z-04030-05:1991"));
}

} // namespace

// Personal sampling: sampling budget B, weighing budget A.
void addDustPersonalSampleMethod(SampleLaboratory& lab)
{
    lab.addMethod(
        {.row = {"PD",
                 "Pył całkowity",
                 "Pył całkowity",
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
                 "Oznaczanie pyłu całkowitego metodą filtracyjno-wagową."},
         .typeB = {kAspiratorCalibration, kFlowStability},
         .typeA = {{kFilterWeighing}},
         .norms = {samplingNorm(lab), gravimetricNorm(lab)},
         .staff = {lab.person(QStringLiteral("Piotr Zieliński")),
                   lab.person(QStringLiteral("Katarzyna Wójcik"))},
         .equipment = {lab.instrument(QStringLiteral("LAB/004")), lab.instrument(QStringLiteral("LAB/005")),
                       lab.instrument(QStringLiteral("LAB/006"))},
         .ranges = {{"Stężenie pyłu całkowitego", "0,1 mg/m3", "100 mg/m3"}}});
}

// Total and respirable dust, stationary aspirators: sampling budget B, weighing budget A.
void addDustStationarySampleMethod(SampleLaboratory& lab)
{
    lab.addMethod(
        {.row = {"PS",
                 "Pył całkowity i respirabilny",
                 "Pył całkowity i respirabilny",
                 0.05,
                 true,
                 "",
                 "",
                 2,
                 2,
                 {},
                 {},
                 "Metoda stacjonarna",
                 {},
                 {},
                 "Oznaczanie pyłu całkowitego i respirabilnego metodą filtracyjno-wagową, pobieranie próbek "
                 "aspiratorami stacjonarnymi."},
         .typeB = {kAspiratorCalibration},
         .typeA = {{kFilterWeighing}},
         .norms = {samplingNorm(lab), gravimetricNorm(lab)},
         .staff = {lab.person(QStringLiteral("Piotr Zieliński"))},
         .equipment = {lab.instrument(QStringLiteral("LAB/005")),
                       lab.instrument(QStringLiteral("LAB/006"))}});
}

// Respirable dust and fibres: the fibre count's uncertainty (10 %, 5 fibres)
// and its limit of quantification, 0,1 fibres/mm2 (49 fibres per filter).
void addFibreSampleMethod(SampleLaboratory& lab)
{
    lab.addMethod({.row = {"PW",
                           "Pył i włókna respirabilne",
                           "Włókna respirabilne",
                           0.1,
                           true,
                           "",
                           "",
                           2,
                           4,
                           {},
                           {},
                           "Dozymetria indywidualna",
                           10.0,
                           5.0,
                           "Oznaczanie pyłu metodą filtracyjno-wagową i liczenie włókien respirabilnych w "
                           "mikroskopie z kontrastem fazowym."},
                   .typeB = {kAspiratorCalibration, kFlowStability},
                   .typeA = {{kFilterWeighing}},
                   .ppmFactor = 0.1,
                   .norms = {samplingNorm(lab)},
                   .staff = {lab.person(QStringLiteral("Piotr Zieliński"))},
                   .equipment = {lab.instrument(QStringLiteral("LAB/004")),
                                 lab.instrument(QStringLiteral("LAB/006"))}});
}

} // namespace tvx::measure::dust

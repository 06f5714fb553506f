/*
 * Registers the sample laboratory's two vibration methods. Each public function first calls
 * vibrationMeterAndNorms, which records the triaxial meter and both norms. It then passes the norm
 * for its own kind and its acceleration range to addVibrationMethod. That function builds one
 * method entry with a fixed type B budget, one staff member and that meter as equipment.
 */
#include "VibrationSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::vibration {

namespace {

// Handles to the two norms as lab.norm returned them; each caller keeps only the one its domain
// needs.
struct Norms {
    QVariant wholeBody;
    QVariant handArm;
};

// Both kinds measure with one triaxial meter, each to its own norm.
Norms vibrationMeterAndNorms(SampleLaboratory& lab)
{
    // The meter is recorded with the inventory code "LAB/007", which addVibrationMethod later
    // looks up. This call runs while the arguments of addVibrationMethod are evaluated, so the
    // instrument exists before that lookup.
    lab.instrument({"Miernik drgań mechanicznych z akcelerometrem trójosiowym", "VM-31", "V40871", "LAB/007",
                    "WPB-007", false, 24},
                   {"Laboratorium Drgań GUM", "GUM/D-0715/2026", QDate(2026, 5, 12), 24});
    return {
        lab.norm("PN-EN 14253+A1:2011",
                 "Drgania mechaniczne -- Pomiar i obliczanie zawodowej ekspozycji na "
                 "drgania o ogólnym działaniu na organizm człowieka dla potrzeb ochrony "
                 "zdrowia -- Wytyczne praktyczne"),
        lab.norm(
            "PN-EN ISO 5349-2:2004",
            "Drgania mechaniczne -- Pomiar i wyznaczanie ekspozycji człowieka na drgania przenoszone przez "
            "kończyny górne -- Część 2: Praktyczne wytyczne do wykonywania pomiarów na stanowiskach pracy")};
}

// The instrument budget B in m/s2 and per cent.
void addVibrationMethod(SampleLaboratory& lab, const char* domain, const char* factor,
                        const char* description, const QVariant& norm, const char* rangeFrom,
                        const char* rangeTo)
{
    // The factor text fills both the second and the third row field. The range limits are strings
    // with a decimal comma, exactly as the callers give them.
    lab.addMethod({.row = {domain, factor, factor, 0, true, "", "", 2, 2, {}, {}, "", {}, {}, description},
                   .typeB = {{"Wzorcowanie toru pomiarowego", 3, true, 1.732},
                             {"Mocowanie przetwornika", 0.02, false, 1.732}},
                   .norms = {norm},
                   .staff = {lab.person(QStringLiteral("Piotr Zieliński"))},
                   .equipment = {lab.instrument(QStringLiteral("LAB/007"))},
                   .ranges = {{"Skuteczna ważona częstotliwościowo wartość przyspieszenia drgań", rangeFrom,
                               rangeTo}}});
}

} // namespace

void addWholeBodySampleMethod(SampleLaboratory& lab)
{
    addVibrationMethod(lab, "DO", "Drgania o działaniu ogólnym",
                       "Pomiary przyspieszenia drgań na siedzisku i podłodze w trzech osiach.",
                       vibrationMeterAndNorms(lab).wholeBody, "0,1 m/s2", "50 m/s2");
}

void addHandArmSampleMethod(SampleLaboratory& lab)
{
    addVibrationMethod(lab, "DM", "Drgania o działaniu miejscowym",
                       "Pomiary przyspieszenia drgań na uchwytach narzędzi w trzech osiach.",
                       vibrationMeterAndNorms(lab).handArm, "0,3 m/s2", "500 m/s2");
}

} // namespace tvx::measure::vibration

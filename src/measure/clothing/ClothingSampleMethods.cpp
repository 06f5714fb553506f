#include "ClothingSampleMethods.h"

#include "measure/kit/SampleLaboratory.h"

namespace tvx::measure::clothing {

// Thermal insulation of clothing ensembles from the garment list.
void addClothingSampleMethod(SampleLaboratory& lab)
{
    const QVariant norm =
        lab.norm("PN-EN ISO 9920:2009", "Ergonomia środowiska termicznego -- Ocena izolacyjności "
                                        "cieplnej i oporu pary wodnej zestawu odzieży");
    lab.addMethod({.row = {"IC",
                           "Izolacyjność cieplna odzieży",
                           "Izolacyjność odzieży",
                           0,
                           true,
                           "",
                           "",
                           0,
                           2,
                           {},
                           {},
                           "",
                           {},
                           {},
                           "Ocena izolacyjności cieplnej zestawu odzieży z tablic elementów odzieży."},
                   .typeB = {{"Dokładność wartości tablicowych", 20, true, 1.732}},
                   .norms = {norm},
                   .limitBasis = false,
                   .staff = {lab.person(QStringLiteral("Katarzyna Wójcik"))}});
}

} // namespace tvx::measure::clothing

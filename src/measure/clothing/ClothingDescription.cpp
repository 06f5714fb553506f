#include "measure/clothing/ClothingDescription.h"

#include "measure/clothing/ClothingCalculation.h"
#include "measure/clothing/ClothingSampleData.h"
#include "measure/clothing/ClothingSampleMethods.h"
#include "measure/clothing/ClothingSchema.h"
#include "measure/clothing/ClothingVocabulary.h"
#include "measure/clothing/GarmentList.h"

namespace tvx::measure::clothing {

DomainDescription clothingDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("IC");
    d.vocabulary = &clothingVocabulary();
    d.inGeneralReport = false;
    d.positionTable = QLatin1String(kEnsembles);
    d.details = {{QLatin1String(kItems),
                  QStringLiteral("NrCloZlec"),
                  QStringLiteral("CloZlecenie"),
                  d.positionTable,
                  true,
                  {QStringLiteral("Clo")},
                  {}}};
    d.declareTables = addClothingTables;
    d.referenceRows = fillGarmentList;
    d.shape = DescriptionShape::BaseOnly;
    ExposureIndex icl;
    icl.valueField = QStringLiteral("CLO");
    icl.uncertaintyField = QStringLiteral("UCLO");
    icl.caption = QStringLiteral("Izolacyjność cieplna zestawu odzieży");
    icl.symbol = QStringLiteral("Icl");
    icl.unit = QStringLiteral("clo");
    ExposureIndex iclSi = icl;
    iclSi.valueField = QStringLiteral("CLOSI");
    iclSi.uncertaintyField = QStringLiteral("UCLOSI");
    iclSi.unit = QStringLiteral("m2K/W");
    d.indices = {icl, iclSi};
    d.positionOutputs = {QStringLiteral("CLO"), QStringLiteral("UCLO"), QStringLiteral("CLOSI"),
                         QStringLiteral("UCLOSI")};
    d.resultFields = {QStringLiteral("CLO"), QStringLiteral("UCLO")};
    d.fineFields = {QStringLiteral("CLOSI"), QStringLiteral("UCLOSI")};
    d.rowResultFields = {QStringLiteral("Clo")};
    d.mainResultField = QStringLiteral("CLO");
    d.calculate = computeClothingFields;
    d.assessed = false;
    d.measurementCards = false;
    d.usesInstruments = false; // the garments' insulation is read from a list
    d.samplePositions = sampleClothingPositions;
    d.sampleMethods = addClothingSampleMethod;
    return d;
}

QList<DomainDescription> clothingDescriptions()
{
    return {clothingDescription()};
}

} // namespace tvx::measure::clothing

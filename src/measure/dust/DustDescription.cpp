#include "measure/dust/DustDescription.h"

#include "measure/dust/DustPersonalCalculation.h"
#include "measure/dust/DustPersonalCalculator.h"
#include "measure/dust/DustReport.h"
#include "measure/dust/DustSampleData.h"
#include "measure/dust/DustSampleMethods.h"
#include "measure/dust/DustSchema.h"
#include "measure/dust/DustStationaryCalculation.h"
#include "measure/dust/DustStationaryCalculator.h"
#include "measure/dust/DustVocabulary.h"
#include "measure/dust/FibreCalculation.h"
#include "measure/dust/FibreCalculator.h"
#include "platform/data/RecordGuards.h"

namespace tvx::measure::dust {

namespace {

QStringList fields(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

/// Filter masses as weighed, mg: printed to the balance's 0,001 mg at least,
/// and to the most precise weighing of their table.
QHash<QString, int> filterMasses(std::initializer_list<const char*> names)
{
    QHash<QString, int> out;
    for (const char* n : names)
        out.insert(QLatin1String(n), 3);
    return out;
}

ExposureIndex index(const char* suffix, const char* caption, const char* symbol = "Cw")
{
    ExposureIndex i;
    i.valueField = QLatin1String(symbol) + QLatin1String(suffix);
    i.uncertaintyField = QLatin1Char('U') + i.valueField;
    i.multipleField = QLatin1Char('K') + i.valueField;
    i.caption = QString::fromUtf8(caption);
    i.symbol = QLatin1String(symbol);
    i.unit = QStringLiteral("mg/m3");
    i.textValue = true; // "poniżej 0,12" when no filter was quantified
    return i;
}

} // namespace

DomainDescription dustPersonalDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("PD");
    d.vocabulary = &dustPersonalVocabulary();
    const QString positions = QLatin1String(kPersonalPositionTable);
    d.positionTable = positions;
    d.details = {
        {QLatin1String(kPersonalSampleTable), QStringLiteral("NrPylDsZlec"), QStringLiteral("PylDsZlecenie"),
         positions, true, fields({"CzasPobieraniaC", "MoC", "MkC", "CzasPobieraniaR", "MoR", "MkR"}),
         fields({"XC", "XR"})},
        // The control filters' mean enters no index; only their masses make it stale.
        {QLatin1String(kPersonalControlTable),
         QStringLiteral("NrPylDsZlec"),
         QStringLiteral("PylDsZlec"),
         positions,
         true,
         fields({"Mo", "Mk"}),
         {},
         true},
    };
    d.declareTables = addDustPersonalTables;
    d.addGuards = [](data::RecordGuards& guards) { addControlFilterGuard(guards, kPersonalControlTable); };
    d.indices = {index("C", "Pył całkowity - wskaźnik narażenia"),
                 index("R", "Pył respirabilny - wskaźnik narażenia")};
    d.positionInputs = fields({"PrzeplywC", "PrzeplywR", "CzasPobRow", "CzasEksp", "NDSC", "NDSR"});
    d.positionOutputs = fields({"TeC", "CwC", "UCwC", "KCwC", "TeR", "CwR", "UCwR", "KCwR", "MSK"});
    d.resultFields = fields({"UCwC", "UCwR"});
    d.multipleFields = fields({"KCwC", "KCwR"});
    d.rowResultFields = fields({"XC", "XR"});
    d.typedFields = filterMasses({"MoC", "MkC", "MoR", "MkR", "Mo", "Mk"});
    d.mainResultField = QStringLiteral("CwC");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeDustPersonal);
    d.resultsCopySources = fields({"PS", "PD", "CS", "GT", "CD", "PW"});
    d.reportTables = dustPersonalReportTables();
    d.assessment = dustAssessment("CwC", "CwR");
    d.samplePositions = sampleDustPersonalPositions;
    d.sampleMethods = addDustPersonalSampleMethod;
    // A similar exposure group judges the dust by the position's kind of dust and its limits.
    d.groupSources = {{QStringLiteral("PC"), QStringLiteral("CwC"), false, QStringLiteral("PylRodzaj"),
                       QStringLiteral("NDSC")},
                      {QStringLiteral("PR"), QStringLiteral("CwR"), false, QStringLiteral("PylRodzaj"),
                       QStringLiteral("NDSR")}};
    return d;
}

} // namespace tvx::measure::dust

namespace tvx::measure::dust {

DomainDescription dustStationaryDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("PS");
    d.vocabulary = &dustStationaryVocabulary();
    const QString positions = QLatin1String(kStationaryPositionTable);
    const QString activities = QLatin1String(kStationaryActivityTable);
    const QString link = QStringLiteral("NrPylStWyniki");
    const QString order = QStringLiteral("PylStWyniki");
    d.positionTable = positions;
    d.details = {
        {activities, QStringLiteral("NrPylStZlec"), QStringLiteral("PylStZlecenie"), positions, true,
         fields({"CzasNarazeniaC", "CzasNarazeniaR"}), fields({"XgC", "GGC", "DGC", "XgR", "GGR", "DGR"})},
        // A sample's X is its own concentration, kept by its record guard on
        // every post and rewritten by every computation.
        {QLatin1String(kStationaryTotalSampleTable),
         link,
         order,
         activities,
         true,
         fields({"CzasPob", "Mo", "Mk"}),
         {}},
        {QLatin1String(kStationaryRespirableSampleTable),
         link,
         order,
         activities,
         true,
         fields({"CzasPob", "Mo", "Mk"}),
         {}},
    };
    d.declareTables = addDustStationaryTables;
    d.addGuards = [](data::RecordGuards& guards) {
        addStationaryFilterGuard(guards, kStationaryTotalSampleTable, "PrzeplywC");
        addStationaryFilterGuard(guards, kStationaryRespirableSampleTable, "PrzeplywR");
    };
    d.indices = {index("C", "Pył całkowity - wskaźnik narażenia", "Xg"),
                 index("R", "Pył respirabilny - wskaźnik narażenia", "Xg")};
    d.positionInputs = fields({"PrzeplywC", "PrzeplywR", "NDSC", "NDSR"});
    d.positionOutputs =
        fields({"XgC", "UXgC", "KXgC", "GGC", "DGC", "TeC", "XgR", "UXgR", "KXgR", "GGR", "DGR", "TeR"});
    d.resultFields = fields({"UXgC", "GGC", "DGC", "UXgR", "GGR", "DGR"});
    d.multipleFields = fields({"KXgC", "KXgR"});
    d.rowResultFields = fields({"XgC", "GGC", "DGC", "XgR", "GGR", "DGR", "X"});
    d.rowFineFields = fields({"Mo", "Mk"});
    d.typedFields = filterMasses({"Mo", "Mk"});
    d.mainResultField = QStringLiteral("XgC");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeDustStationary);
    d.resultsCopySources = fields({"PS", "PD", "CS", "GT", "CD", "PW"});
    d.reportTables = dustStationaryReportTables();
    d.assessment = dustAssessment("XgC", "XgR");
    d.samplePositions = sampleDustStationaryPositions;
    d.sampleMethods = addDustStationarySampleMethod;
    // A similar exposure group judges the dust by the position's kind of dust and its limits.
    d.groupSources = {{QStringLiteral("PC"), QStringLiteral("XgC"), false, QStringLiteral("PylRodzaj"),
                       QStringLiteral("NDSC")},
                      {QStringLiteral("PR"), QStringLiteral("XgR"), false, QStringLiteral("PylRodzaj"),
                       QStringLiteral("NDSR")}};
    return d;
}

} // namespace tvx::measure::dust

namespace tvx::measure::dust {

DomainDescription fibreDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("PW");
    d.vocabulary = &fibreVocabulary();
    const QString positions = QLatin1String(kFibrePositionTable);
    const QString link = QStringLiteral("NrPylDsZlec");
    d.positionTable = positions;
    d.details = {
        // The fibre table first: the results copy of every chemical and dust domain reads its activities.
        {QLatin1String(kFibreCountTable), link, QStringLiteral("PylDsZlecenie"), positions, true,
         fields({"CzasPobieraniaC", "LC"}), fields({"XC"})},
        {QLatin1String(kFibreDustTable), link, QStringLiteral("PylDsZlecenie"), positions, true,
         fields({"CzasPobieraniaC", "MoC", "MkC"}), fields({"XC"})},
        {QLatin1String(kFibreControlTable),
         link,
         QStringLiteral("PylDsZlec"),
         positions,
         true,
         fields({"Mo", "Mk"}),
         {},
         true},
    };
    d.declareTables = addFibreTables;
    d.addGuards = [](data::RecordGuards& guards) { addControlFilterGuard(guards, kFibreControlTable); };
    ExposureIndex fibres = index("R", "Włókna respirabilne - wskaźnik narażenia");
    fibres.unit = QStringLiteral("wł./cm3");
    d.indices = {index("C", "Pył całkowity - wskaźnik narażenia"), fibres};
    d.positionInputs = fields({"PrzeplywC", "PrzeplywR", "CzasPobRow", "CzasEksp", "NDSC", "NDSR"});
    d.positionOutputs = fields({"TeC", "CwC", "UCwC", "KCwC", "TeR", "CwR", "UCwR", "KCwR", "MSK"});
    d.resultFields = fields({"UCwC", "UCwR"});
    d.multipleFields = fields({"KCwC", "KCwR"});
    d.rowResultFields = fields({"XC"});
    d.typedFields = filterMasses({"MoC", "MkC", "Mo", "Mk"});
    d.mainResultField = QStringLiteral("CwC");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeFibres);
    d.resultsCopySources = fields({"PS", "PD", "CS", "GT", "CD", "PW"});
    d.reportTables = fibreReportTables();
    d.assessment = dustAssessment("CwC", "CwR", true);
    d.samplePositions = sampleFibrePositions;
    d.sampleMethods = addFibreSampleMethod;
    // A similar exposure group judges the dust by the position's kind of dust and its limits.
    d.groupSources = {{QStringLiteral("PC"), QStringLiteral("CwC"), false, QStringLiteral("PylRodzaj"),
                       QStringLiteral("NDSC")},
                      {QStringLiteral("WR"), QStringLiteral("CwR"), false, QStringLiteral("PylRodzaj"),
                       QStringLiteral("NDSR")}};
    return d;
}

QList<DomainDescription> dustDescriptions()
{
    return {dustPersonalDescription(), dustStationaryDescription(), fibreDescription()};
}

} // namespace tvx::measure::dust

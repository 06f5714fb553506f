#include "measure/workload/WorkloadDescription.h"

#include "measure/workload/WorkloadCalculation.h"
#include "measure/workload/WorkloadReport.h"
#include "measure/workload/WorkloadSampleData.h"
#include "measure/workload/WorkloadSampleMethods.h"
#include "measure/workload/WorkloadSchema.h"
#include "measure/workload/WorkloadVocabulary.h"

namespace tvx::measure::workload {

namespace {

QStringList list(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

ExposureIndex index(const char* value, const char* uncertainty, const char* caption, const char* symbol,
                    const char* unit)
{
    ExposureIndex i;
    i.valueField = QLatin1String(value);
    i.uncertaintyField = QLatin1String(uncertainty);
    i.caption = QString::fromUtf8(caption);
    i.symbol = QString::fromUtf8(symbol);
    i.unit = QString::fromUtf8(unit);
    return i;
}

/// What both energy domains share: the worker's description, the results,
/// no limit values and no measurement cards; each copies results from both.
DomainDescription energy(const char* code, const char* positions)
{
    DomainDescription d;
    d.code = QLatin1String(code);
    d.positionTable = QLatin1String(positions);
    d.shape = DescriptionShape::Workload;
    d.indices = {index("MBWm", "UMBWm", "Tempo metabolizmu brutto", "Mb", "W/m2"),
                 index("MNWm", "UMNWm", "Tempo metabolizmu netto", "Mn", "W/m2"),
                 index("MBJ", "UMBJ", "Wydatek energetyczny brutto", "Wb", "kJ"),
                 index("MNJ", "UMNJ", "Wydatek energetyczny netto", "Wn", "kJ")};
    d.positionInputs = list({"Wiek", "Masa", "Wzrost", "Plec"});
    d.positionOutputs = energyOutputFields();
    d.resultFields = energyOutputFields();
    d.resultFields.removeAll(QStringLiteral("Klasa"));
    d.resultFields.removeAll(QStringLiteral("CzasPracy"));
    d.rowResultFields = list({"MWm"});
    d.mainResultField = QStringLiteral("Klasa");
    d.measurementCards = false;
    d.resultsCopySources = list({"WW", "WL"});
    d.assessment = energyAssessment();
    return d;
}

} // namespace

DomainDescription ventilationDescription()
{
    DomainDescription d = energy("WW", kVentilationPositions);
    d.vocabulary = &ventilationVocabulary();
    d.details = {{QLatin1String(kVentilationRows), QStringLiteral("NrWydWPZlec"),
                  QStringLiteral("WydWPZlecenie"), d.positionTable, true, list({"CzasEksp", "Metab"}),
                  list({"MWm"})}};
    d.declareTables = addVentilationTables;
    d.calculate = computeVentilationFields;
    d.reportTables = ventilationReportTables();
    d.samplePositions = sampleVentilationPositions;
    d.sampleMethods = addVentilationSampleMethod;
    return d;
}

DomainDescription tableMethodDescription()
{
    DomainDescription d = energy("WL", kTablePositions);
    d.vocabulary = &tableMethodVocabulary();
    d.details = {{QLatin1String(kTableRows), QStringLiteral("NrWydMTZlec"), QStringLiteral("WydMTZlecenie"),
                  d.positionTable, true, list({"CzasEksp", "PozycjaCialaM", "GrupaMiesniM"}), list({"MWm"})}};
    d.declareTables = addTableMethodTables;
    d.calculate = computeTableMethodFields;
    d.reportTables = tableMethodReportTables();
    d.samplePositions = sampleTableMethodPositions;
    d.usesInstruments = false; // the metabolic rate is read from tables
    d.sampleMethods = addTableMethodSampleMethod;
    return d;
}

QList<DomainDescription> workloadDescriptions()
{
    return {tableMethodDescription(), ventilationDescription()};
}

} // namespace tvx::measure::workload

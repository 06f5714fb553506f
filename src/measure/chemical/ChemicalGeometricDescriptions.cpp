#include "ChemicalDescription.h"

#include "ChemicalInstrumentCalculation.h"
#include "ChemicalInstrumentCalculator.h"
#include "ChemicalReport.h"
#include "ChemicalSampleData.h"
#include "ChemicalSchema.h"
#include "ChemicalStationaryCalculation.h"
#include "ChemicalStationaryCalculator.h"
#include "ChemicalVocabulary.h"
#include "measure/chemical/ChemicalSampleMethods.h"
#include "platform/data/Connection.h"
#include "platform/data/RecordGuards.h"
#include "platform/data/Table.h"

#include <QSqlQuery>

namespace tvx::measure::chemical {

namespace {

ExposureIndex index(const char* value, const char* caption, const char* symbol)
{
    ExposureIndex i;
    i.valueField = QLatin1String(value);
    i.uncertaintyField = QLatin1Char('U') + i.valueField;
    i.multipleField = QLatin1Char('K') + i.valueField;
    i.caption = QString::fromUtf8(caption);
    i.symbol = QString::fromUtf8(symbol);
    i.unit = QStringLiteral("mg/m3");
    i.textValue = true; // "poniżej 0,42" when no sample was quantified
    return i;
}

QStringList fields(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

// What the stationary and direct-reading positions share: the three indices
// with their confidence limits and the fields the computation writes.
void geometricMeanResults(DomainDescription& d)
{
    d.indices = {
        index("Xg", "Wskaźnik narażenia", "Xgw"),
        index("X1Ch", "Najwyższe stężenie chwilowe", "X1 (15)"),
        index("X2Ch", "Drugie co do wielkości stężenie chwilowe", "X2 (15)"),
    };
    d.positionOutputs =
        fields({"TeX", "Xg", "UXg", "KXg", "GG", "DG", "X1Ch", "UX1Ch", "KX1Ch", "X2Ch", "UX2Ch", "KX2Ch"});
    d.resultFields = fields({"GG", "DG", "UXg", "UX1Ch", "UX2Ch"});
    d.multipleFields = fields({"KXg", "KX1Ch", "KX2Ch"});
    d.mainResultField = QStringLiteral("Xg");
    d.assessment = chemicalAssessment({"Xg", "X1Ch", "X2Ch"});
    // The source list every chemical and dust results copy shares.
    d.resultsCopySources = fields({"PS", "PD", "CS", "GT", "CD", "PW"});
}

// Before every post of a sample, its concentration from the mass, the
// sampling time and the position's flow of that part (empty when the flow
// is empty or not above zero or the time is 0: never a concentration of 0).
void sampleConcentrationGuard(data::RecordGuards& guards, const char* samples, const char* link,
                              const char* rows, const char* flowField)
{
    const QString sql =
        QStringLiteral("SELECT P.%1 FROM CHEMSTZLEC P JOIN %2 W ON W.NrChemStZlec = P.NumerRec "
                       "WHERE W.NumerRec = ?")
            .arg(QLatin1String(flowField), QLatin1String(rows));
    const QString linkField = QLatin1String(link);
    guards.add(QLatin1String(samples), [sql, linkField](data::Table& sample) {
        std::optional<double> flow;
        QSqlQuery q = sample.connection().exec(sql, {sample.value(linkField)});
        if (q.next() && !q.value(0).isNull())
            flow = q.value(0).toDouble();
        const QVariant mass = sample.value(QStringLiteral("Mo"));
        const QVariant minutes = sample.value(QStringLiteral("CzasPob"));
        std::optional<double> X;
        if (!mass.isNull() && !minutes.isNull())
            X = stationarySampleConcentration(mass.toDouble(), minutes.toDouble(), flow);
        sample.field(QStringLiteral("X")).setValue(X ? QVariant(*X) : QVariant());
    });
}

SamplePosition samplePosition(const ChemicalGeometricSample& s)
{
    SamplePosition p;
    p.position = s.position;
    p.rows = s.rows;
    return p;
}

} // namespace

DomainDescription chemicalStationaryDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("CS");
    d.vocabulary = &chemicalStationaryVocabulary();
    d.chemical = true;
    const QString positions = QLatin1String(kStationaryPositionTable);
    const QString activities = QLatin1String(kStationaryActivityTable);
    const QString processes = QLatin1String(kStationaryProcessTable);
    const QString link = QStringLiteral("NrChemStZlec");
    const QString order = QStringLiteral("ChemStZlecenie");
    d.positionTable = positions;
    d.details = {
        {activities, link, order, positions, true, fields({"CzasNarazenia"}), fields({"Xg", "GG", "DG"})},
        {processes, link, order, positions, true, fields({"CzasNarazenia"}), fields({"Xg", "UXg"})},
        // A sample's X is its own concentration, kept by its record guard on
        // every post and rewritten by every computation; it is no result that
        // goes stale with the position's, so it is not listed as computed.
        {QLatin1String(kStationarySampleTable),
         QStringLiteral("NrChemStWyniki"),
         QStringLiteral("ChemStWyniki"),
         activities,
         true,
         fields({"CzasPob", "Mo"}),
         {}},
        {QLatin1String(kStationaryProcessSampleTable),
         QStringLiteral("NrChemStChWyniki"),
         QStringLiteral("ChemStWyniki"),
         processes,
         true,
         fields({"CzasPob", "Mo"}),
         {}},
    };
    d.declareTables = addChemicalStationaryTables;
    d.addGuards = [](data::RecordGuards& guards) {
        sampleConcentrationGuard(guards, kStationarySampleTable, "NrChemStWyniki", kStationaryActivityTable,
                                 "PrzeplywC");
        sampleConcentrationGuard(guards, kStationaryProcessSampleTable, "NrChemStChWyniki",
                                 kStationaryProcessTable, "PrzeplywCh");
    };
    geometricMeanResults(d);
    d.positionInputs = fields({"PrzeplywC", "PrzeplywCh", "PrzeliczajNaNorm", "Temp", "Cisn"});
    d.rowResultFields = fields({"Xg", "GG", "DG", "UXg", "X"});
    d.rowFineFields = fields({"Mo"});
    d.typedFields = {{QStringLiteral("Mo"), 3}}; // the samples' masses as analysed, mg
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeChemicalStationary);
    d.reportTables = chemicalStationaryReportTables();
    d.samplePositions = [] {
        return QList<SamplePosition>{samplePosition(sampleChemicalStationaryPosition())};
    };
    d.sampleMethods = addChemicalStationarySampleMethod;
    // A similar exposure group judges the shift and the short-term results by the method's limits.
    d.groupSources = {
        {QStringLiteral("NDS"), QStringLiteral("Xg"), true, QStringLiteral("Cecha"), QStringLiteral("NDS")},
        {QStringLiteral("NDSCh"), QStringLiteral("X1Ch"), true, QStringLiteral("Cecha"),
         QStringLiteral("NDSCH")}};
    return d;
}

DomainDescription chemicalInstrumentDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("GT");
    d.vocabulary = &chemicalInstrumentVocabulary();
    d.chemical = true;
    const QString positions = QLatin1String(kInstrumentPositionTable);
    const QString link = QStringLiteral("NrChemToZlec");
    const QString order = QStringLiteral("ChemToZlecenie");
    d.positionTable = positions;
    d.details = {
        {QLatin1String(kInstrumentActivityTable), link, order, positions, true,
         fields({"CzasNarazenia", "Stezenie"}), fields({"Xg", "GG", "DG"})},
        {QLatin1String(kInstrumentProcessTable), link, order, positions, true,
         fields({"CzasNarazenia", "Stezenie"}), fields({"Xg", "UXg"})},
    };
    d.declareTables = addChemicalInstrumentTables;
    geometricMeanResults(d);
    d.rowResultFields = fields({"Xg", "GG", "DG", "UXg"});
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeChemicalInstrument);
    d.reportTables = chemicalInstrumentReportTables();
    d.samplePositions = [] {
        return QList<SamplePosition>{samplePosition(sampleChemicalInstrumentPosition())};
    };
    d.sampleMethods = addChemicalInstrumentSampleMethod;
    // A similar exposure group judges the shift and the short-term results by the method's limits.
    d.groupSources = {
        {QStringLiteral("NDS"), QStringLiteral("Xg"), true, QStringLiteral("Cecha"), QStringLiteral("NDS")},
        {QStringLiteral("NDSCh"), QStringLiteral("X1Ch"), true, QStringLiteral("Cecha"),
         QStringLiteral("NDSCH")}};
    return d;
}

} // namespace tvx::measure::chemical

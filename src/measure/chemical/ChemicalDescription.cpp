/*
 * Builds the description of the personal-sampling chemical domain "CD": its position table, two
 * sample tables hung under it, the three exposure indices, the fields the calculation reads and
 * writes, and the hooks that declare tables, compute, report, assess and seed sample positions and
 * methods. Each call returns a fresh DomainDescription by value. chemicalDescriptions gathers it
 * with the stationary and instrument descriptions, which are built elsewhere.
 */
#include "ChemicalDescription.h"

#include "ChemicalPersonalCalculation.h"
#include "ChemicalPersonalCalculator.h"
#include "ChemicalReport.h"
#include "ChemicalSampleData.h"
#include "ChemicalSchema.h"
#include "ChemicalVocabulary.h"
#include "measure/chemical/ChemicalSampleMethods.h"

#include <QDate>

namespace tvx::measure::chemical {

namespace {

const QString kPositions = QStringLiteral("CHEMDIZLEC");
const QString kShiftSamples = QLatin1String(kNdsTable);
const QString kShortSamples = QLatin1String(kShortTermTable);

// Derives the uncertainty and multiple field names from the value field by prefix, so "Cw" gives
// "UCw" and "KCw" and "CwChP" gives "UCwChP" and "KCwChP". These must match positionOutputs,
// resultFields and multipleFields below, so a rename there needs a rename here.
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

} // namespace

DomainDescription chemicalPersonalDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("CD");
    d.vocabulary = &chemicalPersonalVocabulary();
    d.chemical = true;
    d.positionTable = kPositions;
    const QString link = QStringLiteral("NrChemDiZlec");
    const QString order = QStringLiteral("ChemDiZlecenie");
    // Both sample tables link to the position through the same link and order fields. The first
    // list of each names its input fields (sampling time and mass). The second names the row
    // results the calculation writes, which are the same fields as rowResultFields.
    d.details = {
        {kShiftSamples,
         link,
         order,
         kPositions,
         true,
         {QStringLiteral("CzasPobierania"), QStringLiteral("MoC")},
         {QStringLiteral("XC")}},
        {kShortSamples,
         link,
         order,
         kPositions,
         true,
         {QStringLiteral("CzasPobierania"), QStringLiteral("MoCh")},
         {QStringLiteral("XCh"), QStringLiteral("UXCh")}},
    };
    d.declareTables = addChemicalPersonalTables;
    // The order is the shift index first, then the highest and the second highest short-term
    // value.
    d.indices = {
        index("Cw", "Wskaźnik narażenia", "Cw"),
        index("CwChP", "Najwyższe stężenie chwilowe", "Cw (15)"),
        index("CwChD", "Drugie co do wielkości stężenie chwilowe", "Cw (15)"),
    };
    d.positionInputs = {
        QStringLiteral("PrzeplywC"), QStringLiteral("PrzeplywCh"),       QStringLiteral("CzasPobRow"),
        QStringLiteral("CzasEksp"),  QStringLiteral("PrzeliczajNaNorm"), QStringLiteral("Temp"),
        QStringLiteral("Cisn")};
    // Every field the calculation writes to the position: the time TeC, plus the value, U and K
    // field of each of the three indices.
    d.positionOutputs = {QStringLiteral("TeC"),    QStringLiteral("Cw"),    QStringLiteral("UCw"),
                         QStringLiteral("KCw"),    QStringLiteral("CwChP"), QStringLiteral("UCwChP"),
                         QStringLiteral("KCwChP"), QStringLiteral("CwChD"), QStringLiteral("UCwChD"),
                         QStringLiteral("KCwChD")};
    d.resultFields = {QStringLiteral("UCw"), QStringLiteral("UCwChP"), QStringLiteral("UCwChD")};
    d.multipleFields = {QStringLiteral("KCw"), QStringLiteral("KCwChP"), QStringLiteral("KCwChD")};
    d.rowResultFields = {QStringLiteral("XC"), QStringLiteral("XCh"), QStringLiteral("UXCh")};
    d.rowFineFields = {QStringLiteral("MoC"), QStringLiteral("MoCh")};
    // The masses of the samples as the analysis gave them, mg: three decimals
    // at least, and as many as the most precise sample of the table needs.
    d.typedFields = {{QStringLiteral("MoC"), 3}, {QStringLiteral("MoCh"), 3}};
    d.mainResultField = QStringLiteral("Cw");
    // The cast fixes the function-pointer type to the CalcRequest signature, which selects that
    // overload if the name has more than one.
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeChemicalPersonal);
    // The source list every chemical and dust results copy shares, in its order.
    d.resultsCopySources = {QStringLiteral("PS"), QStringLiteral("PD"), QStringLiteral("CS"),
                            QStringLiteral("GT"), QStringLiteral("CD"), QStringLiteral("PW")};
    d.reportTables = chemicalPersonalReportTables();
    d.assessment = chemicalPersonalAssessment();
    // Each call builds the sample anew from today's date. The rows are keyed by the same table
    // names as the details above, so they land in the matching detail tables.
    d.samplePositions = [] {
        const ChemicalSamplePosition sample = sampleChemicalPersonalPosition(QDate::currentDate());
        SamplePosition p;
        p.position = sample.position;
        // The sample follows the order's dates, like every sample position.
        p.position.remove(QStringLiteral("DataBadan"));
        p.position.remove(QStringLiteral("DataObliczen"));
        p.rows[kShiftSamples] = sample.ndsSamples;
        p.rows[kShortSamples] = sample.shortTermSamples;
        return QList<SamplePosition>{p};
    };
    d.sampleMethods = addChemicalPersonalSampleMethod;
    // A similar exposure group judges the shift and the short-term results by the method's limits.
    d.groupSources = {
        {QStringLiteral("NDS"), QStringLiteral("Cw"), true, QStringLiteral("Cecha"), QStringLiteral("NDS")},
        {QStringLiteral("NDSCh"), QStringLiteral("CwChP"), true, QStringLiteral("Cecha"),
         QStringLiteral("NDSCH")}};
    return d;
}

QList<DomainDescription> chemicalDescriptions()
{
    // Personal sampling comes first, then stationary, then instruments.
    return {chemicalPersonalDescription(), chemicalStationaryDescription(), chemicalInstrumentDescription()};
}

} // namespace tvx::measure::chemical

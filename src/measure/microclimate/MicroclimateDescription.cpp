#include "MicroclimateDescription.h"

#include "MicroclimateCalculation.h"
#include "MicroclimateReport.h"
#include "MicroclimateSampleData.h"
#include "MicroclimateSchema.h"
#include "MicroclimateVocabulary.h"
#include "measure/microclimate/MicroclimateSampleMethods.h"

namespace tvx::measure::microclimate {

namespace {

QStringList list(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

QStringList atHeights(std::initializer_list<const char*> stems)
{
    QStringList out;
    for (const char* s : stems)
        for (const char* h : {"G", "B", "K"})
            out << QLatin1String(s) + QLatin1String(h);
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

/// Every microclimate domain copies activities from the three of them.
const QStringList kCopySources{QStringLiteral("MG"), QStringLiteral("MU"), QStringLiteral("MZ")};

} // namespace

DomainDescription hotEnvironmentDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("MG");
    d.vocabulary = &hotEnvironmentVocabulary();
    d.positionTable = QStringLiteral("MIKGOZLEC");
    d.details = {{QStringLiteral("MIKGOWYNIKI"), QStringLiteral("NrMGZlec"), QStringLiteral("MikGoZlecenie"),
                  d.positionTable, true,
                  QStringList{QStringLiteral("CzasEksp")} + atHeights({"Tg", "Tnw", "Ta"}),
                  list({"Tg", "Tnw", "Ta", "WBGTG", "WBGTB", "WBGTK", "WBGT", "UWBGT"})}};
    d.declareTables = addHotEnvironmentTables;
    d.indices = {index("WBGT", "UWGBT", "Wskaźnik WBGT obciążenia termicznego", "WBGT", "°C")};
    d.positionInputs = list(
        {"SrodowiskoJednorodne", "Znaslonecznieniem", "Zaaklimatyzowana", "RuchPowOdczuwalny", "Metabolizm"});
    d.positionOutputs = list({"WBGT", "UWGBT", "Te", "WBGTodniesienia"});
    d.resultFields = list({"WBGT", "UWGBT"});
    d.rowResultFields = list({"Tg", "Tnw", "Ta", "WBGTG", "WBGTB", "WBGTK", "WBGT", "UWBGT"});
    d.mainResultField = QStringLiteral("WBGT");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeHotEnvironmentFields);
    d.resultsCopySources = kCopySources;
    d.reportTables = hotReportTables();
    d.assessment = hotAssessment();
    d.samplePositions = sampleHotPositions;
    d.sampleMethods = addHotEnvironmentSampleMethod;
    return d;
}

DomainDescription moderateEnvironmentDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("MU");
    d.vocabulary = &moderateEnvironmentVocabulary();
    d.positionTable = QStringLiteral("MIKUMZLEC");
    d.details = {{QStringLiteral("MIKUMWYNIKI"), QStringLiteral("NrMUZlec"), QStringLiteral("MikUmZlecenie"),
                  d.positionTable, true,
                  QStringList{QStringLiteral("CzasEksp")} + atHeights({"Tg", "Ta", "RH", "Va"}),
                  list({"Ta", "Tg", "RH", "Va", "To", "Tr", "Var", "PMV", "UPMV", "PPD", "UPPD", "PDa", "PDr",
                        "DR"})}};
    d.declareTables = addModerateEnvironmentTables;
    d.indices = {index("PMV", "UPMV", "Wskaźnik PMV", "PMV", ""),
                 index("PPD", "UPPD", "Wskaźnik PPD", "PPD", "%")};
    d.positionInputs = list({"SrodowiskoJednorodne", "Metabolizm", "Icl", "PracaZewnetrzna"});
    d.positionOutputs = list({"Var", "To", "PMV", "UPMV", "PPD", "UPPD", "Te"});
    d.resultFields = list({"PMV", "UPMV"});
    d.rowResultFields = list({"Ta", "Tg", "RH", "Va", "To", "Tr", "Var", "PMV", "UPMV"});
    // Percentages of dissatisfied, with their uncertainties, to a tenth whatever the method.
    const QString tenth = QStringLiteral("0.0");
    d.fixedFields = {{QStringLiteral("PPD"), tenth}, {QStringLiteral("UPPD"), tenth}};
    d.rowFixedFields = {{QStringLiteral("PPD"), tenth},
                        {QStringLiteral("UPPD"), tenth},
                        {QStringLiteral("PDa"), tenth},
                        {QStringLiteral("PDr"), tenth},
                        {QStringLiteral("DR"), tenth}};
    d.mainResultField = QStringLiteral("PMV");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeModerateEnvironmentFields);
    d.resultsCopySources = kCopySources;
    d.reportTables = moderateReportTables();
    d.assessment = moderateAssessment();
    d.samplePositions = sampleModeratePositions;
    // The moderate environment prints its protocol only.
    d.measurementCards = false;
    d.sampleMethods = addModerateEnvironmentSampleMethod;
    return d;
}

DomainDescription coldEnvironmentDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("MZ");
    d.vocabulary = &coldEnvironmentVocabulary();
    d.positionTable = QStringLiteral("MIKZIZLEC");
    d.details = {{QStringLiteral("MIKZIWYNIKI"), QStringLiteral("NrMZZlec"), QStringLiteral("MikZiZlecenie"),
                  d.positionTable, true,
                  QStringList{QStringLiteral("CzasEksp"), QStringLiteral("Metabolizm")} +
                      atHeights({"Tg", "Ta", "RH", "Va"}),
                  list({"Ta", "Tg", "RH", "Va", "To", "Tr", "Var", "IREQm", "UIREQm", "IREQm2J", "UIREQm2J",
                        "IREQn", "Iclm", "Icln", "Twc", "UTwc", "Tdop"})}};
    d.declareTables = addColdEnvironmentTables;
    d.positionInputs = list({"SrodowiskoJednorodne", "PrzenikalnoscPary"});
    d.positionOutputs = list({"Te"});
    d.rowResultFields =
        list({"Ta", "Tg", "RH", "Va", "To", "Tr", "Var", "IREQm", "UIREQm", "IREQn", "Iclm", "Icln"});
    d.rowFineFields = list({"IREQm2J", "UIREQm2J"});
    // A computed result, never the PMV typed for information, says the position was computed.
    d.mainResultField = QStringLiteral("IREQm");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeColdEnvironmentFields);
    d.resultsCopySources = kCopySources;
    d.reportTables = coldReportTables();
    d.assessment = coldAssessment();
    d.samplePositions = sampleColdPositions;
    d.sampleMethods = addColdEnvironmentSampleMethod;
    return d;
}

QList<DomainDescription> microclimateDescriptions()
{
    return {moderateEnvironmentDescription(), hotEnvironmentDescription(), coldEnvironmentDescription()};
}

} // namespace tvx::measure::microclimate

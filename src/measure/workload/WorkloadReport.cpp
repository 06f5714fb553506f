#include "measure/workload/WorkloadReport.h"

#include "measure/workload/WorkloadCalculation.h"

namespace tvx::measure::workload {

namespace {

using F = ReportFormat;

const QString kRowNull = QStringLiteral("--");

ReportTables common(const char* prefix)
{
    ReportTables t;
    taskLayouts(t, prefix);
    t.anyLayout = true;
    t.position = {reportValue("<PLEC>", "Plec", F::Display, QStringLiteral("kobieta")),
                  reportValue("<WIEK>", "Wiek", F::Integer, kRowNull),
                  reportValue("<MASACIALA>", "Masa", F::Integer, kRowNull),
                  reportValue("<WZROST>", "Wzrost", F::Integer, kRowNull),
                  reportValue("<TEH>", "CzasPracy", F::General),
                  reportValue("<METN>", "MNWm", F::Value),
                  reportValue("<UMETN>", "UMNWm", F::Uncertainty),
                  reportValue("<METB>", "MBWm", F::Value),
                  reportValue("<UMETB>", "UMBWm", F::Uncertainty),
                  reportValue("<WEJN>", "MNJ", F::Value),
                  reportValue("<UWEJN>", "UMNJ", F::Uncertainty),
                  reportValue("<WECN>", "MNCal", F::Value),
                  reportValue("<UWECN>", "UMNCal", F::Uncertainty),
                  reportValue("<WEJB>", "MBJ", F::Value),
                  reportValue("<UWEJB>", "UMBJ", F::Uncertainty),
                  reportValue("<WECB>", "MBCal", F::Value),
                  reportValue("<UWECB>", "UMBCal", F::Uncertainty),
                  reportValue("<KLASA>", "Klasa", F::Text)};
    return t;
}

} // namespace

ReportTables ventilationReportTables()
{
    ReportTables t = common("WEMWTAB");
    t.rows[QLatin1String(kVentilationRows)] = {
        reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text), reportValue("<CZASZH>", "CzasEksp", F::General),
        reportValue("<METI>", "Metab", F::Stored), reportValue("<METSR>", "MWm", F::Value)};
    return t;
}

ReportTables tableMethodReportTables()
{
    ReportTables t = common("WEMTTAB");
    t.rows[QLatin1String(kTableRows)] = {reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                                         reportValue("<CZASZH>", "CzasEksp", F::General),
                                         reportValue("<POSTAWA>", "PozycjaCialaOpis", F::Text, kRowNull),
                                         reportValue("<MIESNIE>", "GrupaMiesniOpis", F::Text, kRowNull),
                                         reportValue("<MPI>", "PozycjaCialaM", F::Value, kRowNull),
                                         reportValue("<MMI>", "GrupaMiesniM", F::Value, kRowNull),
                                         reportValue("<METSR>", "MWm", F::Value)};
    return t;
}

AssessmentRows energyAssessment()
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYWE.rtf");
    a.listFragment = QStringLiteral("OCENATABLICAWE.rtf");
    a.columns = {qMakePair(QStringLiteral("WYNIK1W"), QStringLiteral("MNCal")),
                 qMakePair(QStringLiteral("WYNIK1U"), QStringLiteral("UMNCal")),
                 qMakePair(QStringLiteral("WYNIK2W"), QStringLiteral("MNWm")),
                 qMakePair(QStringLiteral("WYNIK2U"), QStringLiteral("UMNWm"))};
    const QString null = QStringLiteral("---");
    a.cells = {reportValue("<WSKAZNIKEFWOCENA>", "WYNIK1W", F::Value, null),
               reportValue("<NIEPEWNOSCEFWOCENA>", "WYNIK1U", F::Uncertainty, null),
               reportValue("<WSKAZNIKMETOCENA>", "WYNIK2W", F::Value, null),
               reportValue("<NIEPEWNOSCMETOCENA>", "WYNIK2U", F::Uncertainty, null)};
    return a;
}

} // namespace tvx::measure::workload

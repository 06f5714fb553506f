#include "ChemicalReport.h"

#include <array>

namespace tvx::measure::chemical {

namespace {

using F = ReportFormat;

const QString kDashes = QStringLiteral("--");
const QString kNone = QString();

/// A sample row; `otherMass` is the other table's mass placeholder, empty in
/// this one, so a fragment both tables share shows only its own.
QList<ReportValue> sampleValues(const char* mass, const char* massField, const char* otherMass,
                                const char* concentration)
{
    return {reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
            reportValue("<NRPROBKI>", "NrProbki", F::Text),
            reportValue("<TIPOB>", "CzasPobierania", F::General, kDashes),
            reportValue("<STEZENIEXI>", concentration, F::Value, kNone),
            reportValue(mass, massField, F::General),
            reportValue(otherMass, "", F::Text, kNone)};
}

} // namespace

ReportTables chemicalPersonalReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("sampleGroups");
    t.acrossAgents = true;
    // Roles: head, marking, group start, continuation, closing of a single-row
    // group, short-term row, assessment; layout 3: head, position, group
    // start, continuation, last continuation, closing, end.
    t.layouts[1] = fragmentNames("CHEMDOTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "OWYCH", "OCENA"});
    t.layouts[3] = fragmentNames("ChemiaDiTabela3", {"A", "B", "C", "CC", "CCC", "CZ", "D"});
    t.position = {reportValue("<RODZAJPYL>", "Cecha", F::Text),
                  reportValue("<CW>", "Cw", F::Stored, kDashes),
                  reportValue("<CH1>", "CwChP", F::Stored, kDashes),
                  reportValue("<CH2>", "CwChD", F::Stored, kDashes),
                  reportValue("<UCW>", "UCw", F::Uncertainty),
                  reportValue("<UCH1>", "UCwChP", F::Uncertainty),
                  reportValue("<UCH2>", "UCwChD", F::Uncertainty),
                  reportValue("<KNDS>", "KCw", F::Multiple, kDashes),
                  reportValue("<KNDSCH1>", "KCwChP", F::Multiple, kDashes),
                  reportValue("<KNDSCH2>", "KCwChD", F::Multiple, kDashes),
                  reportValue("<NDS>", "NDS", F::General, kDashes),
                  reportValue("<NDSCH>", "NDSCH", F::General, kDashes),
                  reportValue("<OZNACZALNOSC>", "GranicaOznaczalnosci", F::General, kDashes),
                  reportValue("<TEH>", "TeC", F::General)};
    t.rows[QStringLiteral("CHEMDIWYNIKI")] = sampleValues("<MOC>", "MoC", "<MOCH>", "XC");
    t.rows[QStringLiteral("CHEMDICHWYNIKI")] = sampleValues("<MOCH>", "MoCh", "<MOC>", "XCh");
    return t;
}

AssessmentRows chemicalPersonalAssessment()
{
    return chemicalAssessment({"Cw", "CwChP", "CwChD"});
}

AssessmentRows chemicalAssessment(const std::array<const char*, 3>& indexFields)
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYC.rtf");
    a.listFragment = QStringLiteral("OCENATABLICACH.rtf");
    const QString null = QStringLiteral("---");
    a.cells << ReportValue{QStringLiteral("<RODZAJOCENAC>"), QStringLiteral("CechaKrotko"), F::Text, null};
    // 1 = the shift index against NDS, 2 and 3 = the two highest short-term values against NDSCh.
    const char* const names[] = {"NDS", "NDSCH", "NDSCH2"};
    for (int slot = 0; slot < 3; ++slot) {
        const QString n = QString::number(slot + 1);
        const QString f = QLatin1String(indexFields[std::size_t(slot)]);
        const QString name = QLatin1String(names[slot]);
        a.columns << qMakePair(QStringLiteral("WYNIK%1WTXT").arg(n), f)
                  << qMakePair(QStringLiteral("WYNIK%1U").arg(n), QLatin1Char('U') + f)
                  << qMakePair(QStringLiteral("WYNIK%1K").arg(n), QLatin1Char('K') + f);
        a.cells << ReportValue{QStringLiteral("<WSKAZNIK%1OCENA>").arg(name), QStringLiteral("WYNIK%1WTXT").arg(n),
                               F::Text, null}
                << ReportValue{QStringLiteral("<NIEPEWNOSC%1OCENA>").arg(name), QStringLiteral("WYNIK%1U").arg(n),
                               F::Uncertainty, null}
                << ReportValue{QStringLiteral("<KROTNOSC%1OCENA>").arg(name), QStringLiteral("WYNIK%1K").arg(n),
                               F::Multiple, null};
    }
    a.cells << ReportValue{QStringLiteral("<NDSC>"), QStringLiteral("NDS"), F::General, null}
            << ReportValue{QStringLiteral("<NDSCHC>"), QStringLiteral("NDSCH"), F::General, null};
    return a;
}

namespace {

/// The position placeholders of the stationary and direct-reading tables.
QList<ReportValue> geometricMeanPosition()
{
    return {reportValue("<RODZAJPYL>", "Cecha", F::Text), reportValue("<CW>", "Xg", F::Stored, kDashes),
            reportValue("<CH1>", "X1Ch", F::Stored, kDashes),
            reportValue("<CH2>", "X2Ch", F::Stored, kDashes), reportValue("<UCW>", "UXg", F::Uncertainty),
            reportValue("<UCH1>", "UX1Ch", F::Uncertainty), reportValue("<UCH2>", "UX2Ch", F::Uncertainty),
            reportValue("<KNDS>", "KXg", F::Multiple, kDashes),
            reportValue("<KNDSCH1>", "KX1Ch", F::Multiple, kDashes),
            reportValue("<KNDSCH2>", "KX2Ch", F::Multiple, kDashes),
            // The confidence limits are concentrations: the result's decimals, not the multiple's.
            reportValue("<GGWC>", "GG", F::Value, kDashes), reportValue("<DGWC>", "DG", F::Value, kDashes),
            reportValue("<NDS>", "NDS", F::General, kDashes),
            reportValue("<NDSCH>", "NDSCH", F::General, kDashes),
            reportValue("<OZNACZALNOSC>", "GranicaOznaczalnosci", F::General, kDashes),
            reportValue("<TEH>", "TeX", F::General)};
}

/// The activity placeholders; the short-term ones are empty in an activity's row.
QList<ReportValue> activityValues(bool shortTerm)
{
    QList<ReportValue> v{reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                         reportValue("<CZASEXP>", "CzasNarazenia", F::General)};
    if (shortTerm)
        v << reportValue("<STEZENIEXICH>", "Xg", F::Value, kDashes)
          << reportValue("<USTEZENIEXICH>", "UXg", F::Uncertainty, kNone)
          << reportValue("<XGI>", "", F::Text, kNone) << reportValue("<GGI>", "", F::Text, kNone)
          << reportValue("<DGI>", "", F::Text, kNone);
    else
        v << reportValue("<XGI>", "Xg", F::Value, kDashes) << reportValue("<GGI>", "GG", F::Value, kDashes)
          << reportValue("<DGI>", "DG", F::Value, kDashes)
          << reportValue("<STEZENIEXICH>", "", F::Text, kNone)
          << reportValue("<USTEZENIEXICH>", "", F::Text, kNone);
    return v;
}

QList<ReportValue> stationarySampleValues()
{
    return {reportValue("<NRPROBKI>", "NrProbki", F::Text),
            reportValue("<TIPOB>", "CzasPob", F::General, kDashes),
            reportValue("<STEZENIEXI>", "X", F::Value, kNone), reportValue("<MOC>", "Mo", F::General)};
}

} // namespace

ReportTables chemicalStationaryReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("activitySamples");
    t.acrossAgents = true;
    // Roles: head, marking, row with its first sample, further sample,
    // closing of a single-sample row, activity summary, assessment; layout 3:
    // head, position, row with its first sample, further sample, closing,
    // activity summary, end.
    t.layouts[1] = fragmentNames("CHEMSTTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "WYPODS", "OCENA"});
    t.layouts[3] = fragmentNames("ChemiaStTabela3", {"A", "B", "C", "CC", "CZ", "D", "E"});
    t.position = geometricMeanPosition();
    t.rows[QStringLiteral("CHEMSTWYNIKI")] = activityValues(false);
    t.rows[QStringLiteral("CHEMSTCHWYNIKI")] = activityValues(true);
    t.rows[QStringLiteral("CHEMSTMAS")] = stationarySampleValues();
    t.rows[QStringLiteral("CHEMSTCHMAS")] = stationarySampleValues();
    return t;
}

ReportTables chemicalInstrumentReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("activityRows");
    t.acrossAgents = true;
    // Roles: head, marking, activity row, short-term row, assessment; layout
    // 3: head, position, activity row, short-term row, end.
    t.layouts[1] = fragmentNames("CHEMGTTAB", {"NAG", "OZN", "OWY", "WYNDSCH", "OCENA"});
    t.layouts[3] = fragmentNames("ChemiaGtTabela3", {"A", "B", "C", "D", "E"});
    t.position = geometricMeanPosition();
    const QList<ReportValue> common{reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                                    reportValue("<CZASEXP>", "CzasNarazenia", F::General),
                                    reportValue("<XGI>", "Xg", F::Value, kDashes),
                                    reportValue("<STEZENIEXI>", "Stezenie", F::Stored, kNone)};
    t.rows[QStringLiteral("CHEMTOKWYNIKI")] =
        common + QList<ReportValue>{reportValue("<GGI>", "GG", F::Value, kDashes),
                                    reportValue("<DGI>", "DG", F::Value, kDashes)};
    t.rows[QStringLiteral("CHEMTOKCHWYNIKI")] =
        common + QList<ReportValue>{reportValue("<UXGI>", "UXg", F::Uncertainty, kNone)};
    return t;
}

} // namespace tvx::measure::chemical

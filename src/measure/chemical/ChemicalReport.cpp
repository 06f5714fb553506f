#include "ChemicalReport.h"

#include <array>

namespace tvx::measure::chemical {

namespace {

using F = ReportFormat;

const QString kDashes = QStringLiteral("--");
const QString kNone = QString();

ReportValue value(const char* placeholder, const char* field, F format, std::optional<QString> null = {})
{
    return {QLatin1String(placeholder), QLatin1String(field), format, std::move(null)};
}

QStringList names(const char* prefix, std::initializer_list<const char*> roles)
{
    QStringList out;
    for (const char* r : roles)
        out << QLatin1String(prefix) + QLatin1String(r) + QStringLiteral(".rtf");
    return out;
}

/// A sample row; `otherMass` is the other table's mass placeholder, empty in
/// this one, so a fragment both tables share shows only its own.
QList<ReportValue> sampleValues(const char* mass, const char* massField, const char* otherMass,
                                const char* concentration)
{
    return {value("<CZYNNOSCH>", "OpisCzynnosci", F::Text), value("<NRPROBKI>", "NrProbki", F::Text),
            value("<TIPOB>", "CzasPobierania", F::General, kDashes),
            value("<STEZENIEXI>", concentration, F::Value, kNone), value(mass, massField, F::General),
            value(otherMass, "", F::Text, kNone)};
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
    t.layouts[1] = names("CHEMDOTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "OWYCH", "OCENA"});
    t.layouts[3] = names("ChemiaDiTabela3", {"A", "B", "C", "CC", "CCC", "CZ", "D"});
    t.position = {value("<RODZAJPYL>", "Cecha", F::Text),
                  value("<CW>", "Cw", F::Stored, kDashes),
                  value("<CH1>", "CwChP", F::Stored, kDashes),
                  value("<CH2>", "CwChD", F::Stored, kDashes),
                  value("<UCW>", "UCw", F::Uncertainty),
                  value("<UCH1>", "UCwChP", F::Uncertainty),
                  value("<UCH2>", "UCwChD", F::Uncertainty),
                  value("<KNDS>", "KCw", F::Multiple, kDashes),
                  value("<KNDSCH1>", "KCwChP", F::Multiple, kDashes),
                  value("<KNDSCH2>", "KCwChD", F::Multiple, kDashes),
                  value("<NDS>", "NDS", F::General, kDashes),
                  value("<NDSCH>", "NDSCH", F::General, kDashes),
                  value("<OZNACZALNOSC>", "GranicaOznaczalnosci", F::General, kDashes),
                  value("<TEH>", "TeC", F::General)};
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
    return {value("<RODZAJPYL>", "Cecha", F::Text),
            value("<CW>", "Xg", F::Stored, kDashes),
            value("<CH1>", "X1Ch", F::Stored, kDashes),
            value("<CH2>", "X2Ch", F::Stored, kDashes),
            value("<UCW>", "UXg", F::Uncertainty),
            value("<UCH1>", "UX1Ch", F::Uncertainty),
            value("<UCH2>", "UX2Ch", F::Uncertainty),
            value("<KNDS>", "KXg", F::Multiple, kDashes),
            value("<KNDSCH1>", "KX1Ch", F::Multiple, kDashes),
            value("<KNDSCH2>", "KX2Ch", F::Multiple, kDashes),
            // The confidence limits are concentrations: the result's decimals, not the multiple's.
            value("<GGWC>", "GG", F::Value, kDashes),
            value("<DGWC>", "DG", F::Value, kDashes),
            value("<NDS>", "NDS", F::General, kDashes),
            value("<NDSCH>", "NDSCH", F::General, kDashes),
            value("<OZNACZALNOSC>", "GranicaOznaczalnosci", F::General, kDashes),
            value("<TEH>", "TeX", F::General)};
}

/// The activity placeholders; the short-term ones are empty in an activity's row.
QList<ReportValue> activityValues(bool shortTerm)
{
    QList<ReportValue> v{value("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                         value("<CZASEXP>", "CzasNarazenia", F::General)};
    if (shortTerm)
        v << value("<STEZENIEXICH>", "Xg", F::Value, kDashes) << value("<USTEZENIEXICH>", "UXg", F::Uncertainty, kNone)
          << value("<XGI>", "", F::Text, kNone) << value("<GGI>", "", F::Text, kNone)
          << value("<DGI>", "", F::Text, kNone);
    else
        v << value("<XGI>", "Xg", F::Value, kDashes) << value("<GGI>", "GG", F::Value, kDashes)
          << value("<DGI>", "DG", F::Value, kDashes) << value("<STEZENIEXICH>", "", F::Text, kNone)
          << value("<USTEZENIEXICH>", "", F::Text, kNone);
    return v;
}

QList<ReportValue> stationarySampleValues()
{
    return {value("<NRPROBKI>", "NrProbki", F::Text), value("<TIPOB>", "CzasPob", F::General, kDashes),
            value("<STEZENIEXI>", "X", F::Value, kNone), value("<MOC>", "Mo", F::General)};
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
    t.layouts[1] = names("CHEMSTTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "WYPODS", "OCENA"});
    t.layouts[3] = names("ChemiaStTabela3", {"A", "B", "C", "CC", "CZ", "D", "E"});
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
    t.layouts[1] = names("CHEMGTTAB", {"NAG", "OZN", "OWY", "WYNDSCH", "OCENA"});
    t.layouts[3] = names("ChemiaGtTabela3", {"A", "B", "C", "D", "E"});
    t.position = geometricMeanPosition();
    const QList<ReportValue> common{value("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                                    value("<CZASEXP>", "CzasNarazenia", F::General),
                                    value("<XGI>", "Xg", F::Value, kDashes),
                                    value("<STEZENIEXI>", "Stezenie", F::Stored, kNone)};
    t.rows[QStringLiteral("CHEMTOKWYNIKI")] =
        common + QList<ReportValue>{value("<GGI>", "GG", F::Value, kDashes), value("<DGI>", "DG", F::Value, kDashes)};
    t.rows[QStringLiteral("CHEMTOKCHWYNIKI")] = common + QList<ReportValue>{value("<UXGI>", "UXg", F::Uncertainty, kNone)};
    return t;
}

} // namespace tvx::measure::chemical

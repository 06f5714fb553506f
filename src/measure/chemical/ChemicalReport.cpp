#include "ChemicalReport.h"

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
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYC.rtf");
    a.listFragment = QStringLiteral("OCENATABLICACH.rtf");
    const QString null = QStringLiteral("---");
    a.cells << ReportValue{QStringLiteral("<RODZAJOCENAC>"), QStringLiteral("CechaKrotko"), F::Text, null};
    // 1 = Cw against NDS, 2 and 3 = the two highest short-term concentrations against NDSCh.
    const struct {
        const char *field, *name;
    } indices[] = {{"Cw", "NDS"}, {"CwChP", "NDSCH"}, {"CwChD", "NDSCH2"}};
    int slot = 0;
    for (const auto& i : indices) {
        const QString n = QString::number(++slot);
        const QString f = QLatin1String(i.field);
        const QString name = QLatin1String(i.name);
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

} // namespace tvx::measure::chemical

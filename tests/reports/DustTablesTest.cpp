// The result tables of industrial dust: the fragment sequences of layouts 1
// and 3 over the sample positions (a position with total and respirable
// filters, one with total dust only), and the values a row carries with each
// of its filters.
#include "ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "reports/DomainTables.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/TDMSprawozdanie.h"

#include <QTemporaryDir>

using namespace tvx::reports;

namespace {

class DustTablesTest : public tvx::test::ReportsFixture {
protected:
    /// Fragments that write their role and the placeholders of `body`; the
    /// role names of layout 1 carry their family ("CA" for total dust only).
    void prepare(const QString& code, const QStringList& roles1, const QStringList& roles3,
                 const QString& body)
    {
        code_ = code;
        line = scopeLine(sampleOrder(), code);
        ASSERT_GT(line, 0) << "the sample order has a " << code.toStdString() << " line";
        const tvx::measure::DomainDescription* d = tvx::measure::domainCatalog().built(code);
        ASSERT_NE(d, nullptr);
        for (const auto& [layout, roles] : {std::pair{1, roles1}, std::pair{3, roles3}}) {
            const QStringList names = d->reportTables.layouts.value(layout);
            ASSERT_EQ(names.size(), roles.size());
            for (int i = 0; i < names.size(); ++i)
                write(names[i], roles[i] + QLatin1Char(' ') + body);
        }
        for (const char* sectionBreak : {"ENDPSTR.rtf", "ENDPOZ.rtf"})
            write(QLatin1String(sectionBreak), QStringLiteral("BREAK"));
    }
    void write(const QString& name, const QString& body)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tvx::toCp1250(QLatin1Char('{') + body + QStringLiteral("}\r\n")));
    }
    QStringList run(int layout)
    {
        ReportSettings settings;
        TDMSprawozdanie data(connection(), ReportTarget::line(0, line));
        data.TKlient.open();
        ReportDocument doc(tvx::rtf::PolishEscaper(tvx::WordMode::Word7OrOlder), {}, dir.path());
        ReportProgress progress;
        ReportContext context(data, settings, doc, progress);
        context.body = [](int) { return tvx::rtf::Placeholders(); };
        DomainTables(context, *tvx::measure::domainCatalog().built(code_)).write(layout);
        QStringList lines;
        for (const QString& l : doc.writer().document().lines())
            lines << l.mid(1, l.size() - 2);
        return lines;
    }
    static QStringList roles(const QStringList& lines)
    {
        QStringList out;
        for (const QString& l : lines)
            out << l.section(QLatin1Char(' '), 0, 0);
        return out;
    }
    /// The placeholder values of line `i`, split at '|'.
    static QStringList cells(const QStringList& lines, int i)
    {
        return lines.value(i).section(QLatin1Char(' '), 1).split(QLatin1Char('|'));
    }

    QTemporaryDir dir;
    qint64 line = 0;
    QString code_;
};

const QStringList kPersonal1{"CANAG", "CAOZN", "CAOWY", "CAWYSCAL", "CAWYZERO", "CAOCENA",
                             "NAG",   "OZN",   "OWY",   "WYSCAL",   "WYZERO",   "OCENA"};
const QStringList kPersonal3{"A", "B", "C", "CC", "CCC", "CZ", "D"};
const QString kPersonalBody = QStringLiteral(
    "<STANOWISKOH>|<CZYNNOSCH>|<FRAKCJA>|<NRPROBKI>|<MOC>|<MOR>|<STEZENIEXIC>|<STEZENIEXIR>|<CWR>");

} // namespace

// The grinder: rows A (both filters), B (continuing A, both filters), C (a
// new activity, total dust only); the sandblaster, total dust only: two
// activities of one row each, in the total-dust family.
TEST_F(DustTablesTest, PersonalLayoutOneWritesEveryFilterOnceInItsFamily)
{
    prepare(QStringLiteral("PD"), kPersonal1, kPersonal3, kPersonalBody);
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines),
              (QStringList{"NAG", "OZN", "OWY", "WYSCAL", "WYSCAL", "WYSCAL", "OWY", "WYZERO", "OCENA",
                           "BREAK", "CANAG", "CAOZN", "CAOWY", "CAWYZERO", "CAOWY", "CAWYZERO", "CAOCENA"}));
    // The first row with its total filter, then the same row with its respirable filter.
    const QStringList total = cells(lines, 2);
    ASSERT_EQ(total.size(), 9);
    EXPECT_EQ(total[1], QStringLiteral("Szlifowanie odlewów"));
    EXPECT_EQ(total[2], QStringLiteral("całkowity"));
    EXPECT_EQ(total[3], QStringLiteral("P/01/1"));
    EXPECT_EQ(total[4], QStringLiteral("12,350")); // the masses of a table alike, to the balance's 0,001 mg
    EXPECT_TRUE(total[5].isEmpty());
    EXPECT_EQ(total[6], QStringLiteral("1,79"));
    EXPECT_TRUE(total[7].isEmpty());
    const QStringList respirable = cells(lines, 3);
    EXPECT_EQ(respirable[2], QStringLiteral("respirabilny"));
    EXPECT_EQ(respirable[3], QStringLiteral("P/01/R1"));
    EXPECT_TRUE(respirable[4].isEmpty());
    EXPECT_EQ(respirable[5], QStringLiteral("12,410"));
    EXPECT_TRUE(respirable[6].isEmpty());
    EXPECT_EQ(respirable[7], QStringLiteral("0,53"));
    // The sandblaster has no respirable index.
    EXPECT_EQ(cells(lines, 12)[8], QStringLiteral("--"));
    for (const QString& l : lines)
        if (l.contains(QStringLiteral("OWY")) || l.contains(QStringLiteral("WYSCAL"))) {
            EXPECT_FALSE(l.contains(QLatin1Char('<'))) << l.toStdString();
        }
}

// A row without a total-dust result is written with its respirable filter.
TEST_F(DustTablesTest, PersonalRowWithoutTotalResultIsWrittenWithItsRespirableFilter)
{
    prepare(QStringLiteral("PD"), kPersonal1, kPersonal3, kPersonalBody);
    exec(QStringLiteral("UPDATE PYLDIWYNIKI SET XC = NULL WHERE NrProbkiC = 'P/01/2'"));
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines).mid(0, 8),
              (QStringList{"NAG", "OZN", "OWY", "WYSCAL", "WYSCAL", "OWY", "WYZERO", "OCENA"}));
    EXPECT_EQ(cells(lines, 4)[3], QStringLiteral("P/01/R2"));
}

TEST_F(DustTablesTest, PersonalLayoutThreeListsEveryPositionInOneTable)
{
    prepare(QStringLiteral("PD"), kPersonal1, kPersonal3, kPersonalBody);
    EXPECT_EQ(roles(run(3)),
              (QStringList{"A", "B", "C", "CC", "CC", "CC", "C", "CZ", "B", "C", "CZ", "C", "CZ", "D"}));
}

namespace {

const QStringList kStationary1{"CANAG", "CAOZN", "CAOWY", "CAWYSCAL", "CAWYZERO", "CAWYPODS", "CAOCENA",
                               "NAG",   "OZN",   "OWY",   "WYSCAL",   "WYZERO",   "WYPODS",   "OCENA"};
const QStringList kStationary3{"A", "B", "C", "CC", "CZ", "D", "E"};
const QString kStationaryBody = QStringLiteral(
    "<STANOWISKOH>|<LP>|<CZYNNOSCH>|<FRAKCJA>|<NRPROBKI>|<STEZENIEXIC>|<STEZENIEXIR>|<XGIC>|<XGIR>");

} // namespace

// The moulder: activities of 3 total and 2 respirable samples and of 2 and 2,
// each followed by its summary; the core maker, total dust only: one activity
// of 2 samples, in the total-dust family.
TEST_F(DustTablesTest, StationaryLayoutOneWritesEveryFractionsSamplesUnderTheirActivity)
{
    prepare(QStringLiteral("PS"), kStationary1, kStationary3, kStationaryBody);
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines),
              (QStringList{"NAG",    "OZN",   "OWY",    "WYSCAL", "WYSCAL",   "WYSCAL",   "WYSCAL",
                           "WYPODS", "OWY",   "WYSCAL", "WYSCAL", "WYSCAL",   "WYPODS",   "OCENA",
                           "BREAK",  "CANAG", "CAOZN",  "CAOWY",  "CAWYSCAL", "CAWYPODS", "CAOCENA"}));
    const QStringList first = cells(lines, 2);
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[1], QStringLiteral("1"));
    EXPECT_EQ(first[2], QStringLiteral("Formowanie maszynowe"));
    EXPECT_EQ(first[3], QStringLiteral("całkowity"));
    EXPECT_EQ(first[4], QStringLiteral("PS/01/1"));
    EXPECT_FALSE(first[5].isEmpty());
    EXPECT_TRUE(first[6].isEmpty());
    const QStringList respirable = cells(lines, 5);
    EXPECT_EQ(respirable[3], QStringLiteral("respirabilny"));
    EXPECT_EQ(respirable[4], QStringLiteral("PS/01/R1"));
    EXPECT_TRUE(respirable[5].isEmpty());
    EXPECT_FALSE(respirable[6].isEmpty());
    // The summary of the second activity shows its means and no sample.
    const QStringList summary = cells(lines, 12);
    EXPECT_EQ(summary[1], QStringLiteral("2"));
    EXPECT_TRUE(summary[4].isEmpty());
    EXPECT_FALSE(summary[7].isEmpty());
    EXPECT_FALSE(summary[8].isEmpty());
}

// An activity with a single sample is closed; the core maker's, shortened to one.
TEST_F(DustTablesTest, StationaryActivityOfOneSampleIsClosed)
{
    prepare(QStringLiteral("PS"), kStationary1, kStationary3, kStationaryBody);
    exec(QStringLiteral("DELETE FROM PYLSTCMAS WHERE NrProbki = 'PS/02/2'"));
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines).mid(15),
              (QStringList{"CANAG", "CAOZN", "CAOWY", "CAWYZERO", "CAWYPODS", "CAOCENA"}));
}

TEST_F(DustTablesTest, StationaryLayoutThreeListsEveryPositionInOneTable)
{
    prepare(QStringLiteral("PS"), kStationary1, kStationary3, kStationaryBody);
    EXPECT_EQ(roles(run(3)), (QStringList{"A", "B", "C", "CC", "CC", "CC", "CC", "D", "C", "CC", "CC", "CC",
                                          "D", "B", "C", "CC", "D", "E"}));
}

namespace {

const QStringList kFibre1{"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "OCENA"};
const QStringList kFibre3{"A", "B", "C", "CC", "CCC", "D"};
const QString kFibreBody =
    QStringLiteral("<STANOWISKOH>|<CZYNNOSCH>|<FRAKCJA>|<NRPROBKI>|<STEZENIEXIC>|<LWLR>");

/// The sample numbers of the row fragments written, in order.
QStringList rowNumbers(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("OWY ")) || l.startsWith(QStringLiteral("WYSCAL ")))
            out << l.section(QLatin1Char(' '), 1).split(QLatin1Char('|')).value(3);
    return out;
}

} // namespace

// Dust rows D1 (demounting), D2 (mounting) and fibre rows F1 (demounting),
// F2 (continuing F1), F3 (mounting) in step: D1, F1, D2, F2, F3, each once.
TEST_F(DustTablesTest, FibreLayoutOneWritesEveryRowOfBothTablesOnceInStep)
{
    prepare(QStringLiteral("PW"), kFibre1, kFibre3, kFibreBody);
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines), (QStringList{"NAG", "OZN", "OWY", "WYZERO", "OWY", "WYZERO", "OWY", "WYSCAL",
                                         "OWY", "WYZERO", "OCENA"}));
    EXPECT_EQ(rowNumbers(lines), (QStringList{"W/01/1", "W/01/R1", "W/01/2", "W/01/R2", "W/01/R3"}));
    const QStringList fibre = cells(lines, 4);
    EXPECT_EQ(fibre[2], QStringLiteral("włókna"));
    EXPECT_EQ(fibre[5], QStringLiteral("1800"));
    EXPECT_TRUE(fibre[4].isEmpty());
}

// A first dust row without a result is still written, once; so is every other row.
TEST_F(DustTablesTest, FibreFirstDustRowWithoutResultIsNotDropped)
{
    prepare(QStringLiteral("PW"), kFibre1, kFibre3, kFibreBody);
    exec(QStringLiteral("UPDATE PYLWLCWYNIKI SET XC = NULL WHERE NrProbkiC = 'W/01/1'"));
    EXPECT_EQ(rowNumbers(run(1)), (QStringList{"W/01/1", "W/01/R1", "W/01/2", "W/01/R2", "W/01/R3"}));
}

// Without fibre rows only the dust rows are written; no row that does not exist is read.
TEST_F(DustTablesTest, FibreTableWithoutRowsWritesTheDustRowsOnly)
{
    prepare(QStringLiteral("PW"), kFibre1, kFibre3, kFibreBody);
    exec(QStringLiteral("DELETE FROM PYLWLRWYNIKI"));
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines), (QStringList{"NAG", "OZN", "OWY", "WYZERO", "OWY", "WYZERO", "OCENA"}));
    EXPECT_EQ(rowNumbers(lines), (QStringList{"W/01/1", "W/01/2"}));
}

TEST_F(DustTablesTest, FibreLayoutThreeClosesSingleRowGroups)
{
    prepare(QStringLiteral("PW"), kFibre1, kFibre3, kFibreBody);
    EXPECT_EQ(roles(run(3)), (QStringList{"A", "B", "C", "CCC", "C", "CCC", "C", "CC", "C", "CCC", "D"}));
}

// The environmental noise report of its own shape: its fragments in order, the
// measurements of each row, the dates and staff of its own scope line, and a
// document LibreOffice Writer reads.
#include "ReportsFixture.h"

#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportFragments.h"
#include "reports/ReportRefusal.h"
#include "support/LibreOffice.h"

using tvx::reports::assembleReport;
using tvx::reports::ReportResult;
using tvx::reports::ReportTarget;

namespace {

class EnvironmentReportTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        order = sampleOrder();
        line = scopeLine(order, QStringLiteral("HZ"));
    }
    ReportResult build(const QString& name = QStringLiteral("emisja.rtf"))
    {
        return assembleReport(connection(), ReportTarget::environmental(order, line), reportPath(name));
    }
    /// A point of the sample description with its own day rows only.
    qint64 addPoint(const QString& number, const QStringList& dayLak)
    {
        const QVariant description =
            value(QStringLiteral("SELECT NumerRec FROM HALSRZLEC WHERE NrZleceniaZakr = ?"), {line});
        const qint64 point = insert(QStringLiteral("INSERT INTO HALSRPPOM (NrHalSrZlec, NumPunktuPom, WysokoscPunktu, "
                                                   "WspN, WspE) VALUES (?, ?, '4 m', 'N', 'E')"),
                                    {description, number});
        for (const QString& lak : dayLak)
            insert(QStringLiteral("INSERT INTO HALSRDWYNIKI (NrHalPPom, ZrodloHalasu, CzasTp, LAK) "
                                  "VALUES (?, 'Wentylator', '480', ?)"),
                   {point, lak});
        return point;
    }

    qint64 order = 0, line = 0;
};

/// The fragments of `used` from the first "HSRTABNAG.rtf" to "HSRTABEND.rtf".
QStringList resultsTable(const QStringList& used)
{
    const qsizetype from = used.indexOf(QStringLiteral("HSRTABNAG.rtf"));
    const qsizetype to = used.indexOf(QStringLiteral("HSRTABEND.rtf"));
    return from < 0 || to < from ? QStringList() : used.mid(from + 1, to - from - 1);
}

TEST_P(EnvironmentReportTest, SampleLineGivesItsFragmentsInOrderAndABalancedDocument)
{
    ASSERT_GT(line, 0);
    const ReportResult result = build();
    const QStringList& used = result.fragments;
    EXPECT_TRUE(used.contains(QStringLiteral("TYTULSPRAWOZDANIAHE.rtf")));
    EXPECT_FALSE(used.contains(QStringLiteral("TYTULSPRAWOZDANIA.rtf")));
    // Two sources, two points in the description, the weather and the table.
    EXPECT_EQ(used.count(QStringLiteral("HSROWSTEPAZRODLA.rtf")), 2);
    EXPECT_EQ(used.count(QStringLiteral("HSROWSTEPPUNKTY.rtf")), 2);
    EXPECT_EQ(used.count(QStringLiteral("HSROWARMETPKT.rtf")), 2);
    EXPECT_EQ(used.count(QStringLiteral("HSROWYPWIERSZE.rtf")), 2); // the meter and the calibrator of the line
    const QStringList sequence{QStringLiteral("HSROWSTEPA.rtf"), QStringLiteral("HSROWSTEPB.rtf"),
                               QStringLiteral("HSROWSTEPC.rtf"), QStringLiteral("HSROWSTEPD.rtf"),
                               QStringLiteral("HSROWSTEPE.rtf"), QStringLiteral("HSRTABA.rtf"),
                               QStringLiteral("HSRTABNAG.rtf"), QStringLiteral("HSRTABEND.rtf"),
                               QStringLiteral("HSRTABOBJ.rtf"), QStringLiteral("HSROWSTEPF.rtf")};
    qsizetype at = -1;
    for (const QString& f : sequence) {
        const qsizetype next = used.indexOf(f);
        EXPECT_GT(next, at) << f.toStdString();
        at = next;
    }
    // Point 1: two day rows and one night row; point 2: one of each; three measurements each.
    const QStringList expected{
        QStringLiteral("HSRTABWPUNKT.rtf"),     QStringLiteral("HSRTABWWYNIK.rtf"),
        QStringLiteral("HSRTABWWYNIK.rtf"),     QStringLiteral("HSRTABWZRUDLO.rtf"),
        QStringLiteral("HSRTABWWYNIK.rtf"),     QStringLiteral("HSRTABWWYNIK.rtf"),
        QStringLiteral("HSRTABWNC.rtf"),        QStringLiteral("HSRTABWWYNIKNOC.rtf"),
        QStringLiteral("HSRTABWWYNIKNOC.rtf"),  QStringLiteral("HSRTABWPUNKT.rtf"),
        QStringLiteral("HSRTABWWYNIK.rtf"),     QStringLiteral("HSRTABWWYNIK.rtf"),
        QStringLiteral("HSRTABWNC.rtf"),        QStringLiteral("HSRTABWWYNIKNOC.rtf"),
        QStringLiteral("HSRTABWWYNIKNOC.rtf")};
    EXPECT_EQ(resultsTable(used), expected);

    const QString text = readReport(reportPath(QStringLiteral("emisja.rtf")));
    const tvx::rtf::RtfCheck check = tvx::rtf::RtfScanner::checkDocument(text);
    EXPECT_TRUE(check.ok) << check.problem.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<NR>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<LAKD>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<OPISLOKALIZACJI>")));
    // The point locations: the field whose name holds parentheses, read on both engines.
    EXPECT_TRUE(text.contains(QStringLiteral("Punkty na granicy teren")));
    const QString lhd = tvx::formats::fixed(
        value(QStringLiteral("SELECT P.LAeqD FROM HALSRPPOM P JOIN HALSRZLEC H ON (P.NrHalSrZlec = H.NumerRec) "
                             "WHERE H.NrZleceniaZakr = ? ORDER BY P.NumerRec LIMIT 1"),
              {line})
            .toDouble(),
        1);
    EXPECT_TRUE(text.contains(lhd)) << lhd.toStdString();
}

// The last page counts the report's one table of results, as every test
// report counts its tables, never "0" under Table 1.
TEST_P(EnvironmentReportTest, TheLastPageCountsItsTableOfResults)
{
    ASSERT_GT(line, 0);
    const ReportResult result = build();
    ASSERT_TRUE(result.fragments.contains(QStringLiteral("OSTATNIAZAWARTOSC.rtf")))
        << result.fragments.join(QLatin1Char(' ')).toStdString();
    const QString text = readReport(reportPath(QStringLiteral("emisja.rtf")));
    EXPECT_TRUE(text.contains(QStringLiteral("liczba tabel wynik\\'f3w: 1.")))
        << text.mid(text.indexOf(QStringLiteral("liczba tabel")), 40).toStdString();
}

TEST_P(EnvironmentReportTest, DatesAndStaffComeFromItsOwnScopeLine)
{
    // The order's other lines were measured on other days by other people.
    exec(QStringLiteral("UPDATE HALSRZLEC SET DataBadan = '2026-05-11', DataObliczen = '2026-05-14' "
                        "WHERE NrZleceniaZakr = ?"),
         {line});
    exec(QStringLiteral("DELETE FROM PERSONELZLEC WHERE NrZlecZakr = ?"), {line});
    insert(QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, 'Jan Emisyjny')"), {line});
    const qint64 other = scopeLine(order, QStringLiteral("HS"));
    insert(QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, 'Ewa Hałasowa')"), {other});
    setSetting(QStringLiteral("RaportOgolne"), QStringLiteral("Drukuj1Strone"), 1);
    setSetting(QStringLiteral("RaportOgolne"), QStringLiteral("Str1Wykonawcy"), 1);
    build();
    const QString text = readReport(reportPath(QStringLiteral("emisja.rtf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Jan Emisyjny")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ewa Ha")));
    EXPECT_TRUE(text.contains(QStringLiteral("11.05.2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("14.05.2026")));
}

TEST_P(EnvironmentReportTest, EachMeasurementIsOneRowAndEmptyEntriesAddNone)
{
    exec(QStringLiteral("DELETE FROM HALSRDWYNIKI"));
    exec(QStringLiteral("DELETE FROM HALSRNWYNIKI"));
    exec(QStringLiteral("DELETE FROM HALSRPPOM"));
    // Entries separated by blanks; then the editor's "; " with empty entries, a letter and an entry without "/".
    addPoint(QStringLiteral("P1"), {QStringLiteral("60/30 61/30 62/30")});
    addPoint(QStringLiteral("P2"), {QStringLiteral("55,5/20; ; 5x6/1;  ;"), QStringLiteral("45")});
    const ReportResult result = build();
    const QStringList expected{QStringLiteral("HSRTABWPUNKT.rtf"), QStringLiteral("HSRTABWWYNIK.rtf"),
                               QStringLiteral("HSRTABWWYNIK.rtf"), QStringLiteral("HSRTABWPUNKT.rtf"),
                               QStringLiteral("HSRTABWWYNIK.rtf"), QStringLiteral("HSRTABWZRUDLO.rtf")};
    EXPECT_EQ(resultsTable(result.fragments), expected); // and no night fragments at all
    const QString text = readReport(reportPath(QStringLiteral("emisja.rtf")));
    EXPECT_TRUE(text.contains(QStringLiteral("55,5")));
    EXPECT_TRUE(text.contains(QStringLiteral("{56\\cell}"))) << "the letter dropped";
}

// The general report of the line alone is refused with the program's message
// (its report is made from its description form), nothing written; the
// order's collective report leaves the line out.
TEST_P(EnvironmentReportTest, TheGeneralReportStillLeavesTheLineOut)
{
    const QString alone = reportPath(QStringLiteral("linia.rtf"));
    try {
        assembleReport(connection(), ReportTarget::line(order, line), alone);
        ADD_FAILURE() << "the general report of an environmental noise line was made";
    } catch (const tvx::reports::ReportRefused& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), tvx::reports::lineReportRefusal(QStringLiteral("HZ")));
    }
    EXPECT_FALSE(QFile::exists(alone));
    const ReportResult whole = assembleReport(connection(), ReportTarget::wholeOrder(order), reportPath());
    EXPECT_FALSE(whole.fragments.contains(QStringLiteral("HSROWSTEPA.rtf")));
}

TEST_P(EnvironmentReportTest, EveryFragmentItUsesIsNamed)
{
    const ReportResult result = build();
    const QStringList named = tvx::reports::namedFragments();
    for (const QString& f : result.fragments)
        EXPECT_TRUE(named.contains(f)) << f.toStdString();
}

// The field whose name holds parentheses through the dataset layer, on both engines.
TEST_P(EnvironmentReportTest, TheDatasetEditsTheFieldWithParentheses)
{
    tvx::data::Table descriptions(connection(), QStringLiteral("HALSRZLEC"));
    descriptions.setFilter(QStringLiteral("m.NrZleceniaZakr = ?"), {line});
    descriptions.open();
    ASSERT_EQ(descriptions.recordCount(), 1);
    EXPECT_EQ(descriptions.value(QStringLiteral("LokPPom(opis)")).toString(),
              QStringLiteral("Punkty na granicy terenów chronionych akustycznie"));
    descriptions.edit();
    descriptions.field(QStringLiteral("LokPPom(opis)")).setValue(QStringLiteral("Punkt (A) i punkt (B)"));
    descriptions.post();
    descriptions.close();
    EXPECT_EQ(value(QStringLiteral("SELECT \"lokppom(opis)\" FROM HALSRZLEC WHERE NrZleceniaZakr = ?"), {line}).toString(),
              QStringLiteral("Punkt (A) i punkt (B)"));
}

INSTANTIATE_TEST_SUITE_P(Engines, EnvironmentReportTest, tvx::test::kBothEngines, tvx::test::engineName);

class EnvironmentReportWriterTest : public tvx::test::ReportsFixture {};

// LibreOffice Writer opens the report and reads back the plant, a point and an index.
TEST_F(EnvironmentReportWriterTest, WriterReadsTheSampleLinesReport)
{
    const qint64 order = sampleOrder();
    const qint64 line = scopeLine(order, QStringLiteral("HZ"));
    const QString file = reportPath(QStringLiteral("emisja.rtf"));
    assembleReport(connection(), ReportTarget::environmental(order, line), file);
    const auto office = tvx::test::readWithLibreOffice({file}, home.file(QStringLiteral("lo")));
    if (!office.available)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_TRUE(office.error.isEmpty()) << office.error.toStdString();
    const QString text = office.texts.value(QStringLiteral("emisja"));
    for (const QString& expected : {QStringLiteral("Produkcja elementów stalowych"),
                                    QStringLiteral("Granica działki mieszkalnej od strony północnej"),
                                    QStringLiteral("Sprężarkownia"), QStringLiteral("Wyniki badań emisji hałasu")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.left(3000).toStdString();
}

} // namespace

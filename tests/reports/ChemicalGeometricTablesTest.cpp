// The result tables of chemical agents by stationary sampling (CS) and by
// direct-reading instruments (GT): the fragment sequences of layouts 1 and 3
// over the sample positions, and the values they carry.
#include "ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "platform/system/Formats.h"
#include "reports/DomainTables.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/TDMSprawozdanie.h"

#include <QTemporaryDir>

using namespace tvx::reports;

namespace {

class ChemicalGeometricTablesTest : public tvx::test::ReportsFixture {
protected:
    void prepare(const QString& code, const QStringList& roles1, const QStringList& roles3, const QString& rowBody)
    {
        code_ = code;
        line = scopeLine(sampleOrder(), code);
        ASSERT_GT(line, 0) << "the sample order has a " << code.toStdString() << " line";
        const tvx::measure::DomainDescription* d = tvx::measure::domainCatalog().built(code);
        ASSERT_NE(d, nullptr);
        const QString position = QStringLiteral("<NRTABELI>|<LP>|<STANOWISKOH>|<CW>|<UCW>|<KNDS>|<GGWC>|<DGWC>|<CH1>|<CH2>");
        const QStringList names1 = d->reportTables.layouts.value(1);
        ASSERT_EQ(names1.size(), roles1.size());
        for (int i = 0; i < names1.size(); ++i)
            write(names1[i], roles1[i] + QLatin1Char(' ') + (i < 2 || i == names1.size() - 1 ? position : rowBody));
        const QStringList names3 = d->reportTables.layouts.value(3);
        ASSERT_EQ(names3.size(), roles3.size());
        for (int i = 0; i < names3.size(); ++i)
            write(names3[i], roles3[i] + QLatin1Char(' ') + (i < 2 || i == names3.size() - 1 ? position : rowBody));
        write(QStringLiteral("ENDPSTR.rtf"), QStringLiteral("BREAK"));
    }
    void write(const QString& name, const QString& body)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tvx::toCp1250(QLatin1Char('{') + body + QStringLiteral("}\r\n")));
    }
    QStringList run(int layout, bool wholeOrder = false)
    {
        ReportSettings settings;
        if (acrossAgents)
            settings.setMethod(code_, SettingsRecord(QVariantMap{{QStringLiteral("Dane1L"), true}}));
        TDMSprawozdanie data(connection(), wholeOrder ? ReportTarget::wholeOrder(sampleOrder())
                                                      : ReportTarget::line(0, line));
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
    QString methodSql(const QString& set)
    {
        return QStringLiteral("UPDATE METODYBADLAB SET %1 WHERE NumerRec = (SELECT NrMetody FROM ZAKRESZLECENIA "
                              "WHERE NumerRec = ?)")
            .arg(set);
    }

    QTemporaryDir dir;
    qint64 line = 0;
    QString code_;
    bool acrossAgents = false;
};

const QStringList kStationary1{"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "WYPODS", "OCENA"};
const QStringList kStationary3{"A", "B", "C", "CC", "CZ", "D", "E"};
const QString kStationaryRow =
    QStringLiteral("<LP>|<CZYNNOSCH>|<CZASEXP>|<NRPROBKI>|<STEZENIEXI>|<XGI>|<GGI>|<STEZENIEXICH>|<USTEZENIEXICH>");

} // namespace

// The sample styrene position: activities of 3, 2 and 2 samples, each closed
// by its summary, then two processes of 2 samples.
TEST_F(ChemicalGeometricTablesTest, StationaryActivitiesWithTheirSamplesAndSummaries)
{
    prepare(QStringLiteral("CS"), kStationary1, kStationary3, kStationaryRow);
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines), (QStringList{"NAG", "OZN", "OWY", "WYSCAL", "WYSCAL", "WYPODS", "OWY", "WYSCAL", "WYPODS",
                                         "OWY", "WYSCAL", "WYPODS", "OWY", "WYSCAL", "OWY", "WYSCAL", "OCENA"}));
    // An activity row: its number, description, first sample and mean; the short-term cells empty.
    const QStringList first = lines.value(2).mid(4).split(QLatin1Char('|'));
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[0], QStringLiteral("1"));
    EXPECT_EQ(first[1], QStringLiteral("Laminowanie ręczne kadłuba"));
    EXPECT_EQ(first[3], QStringLiteral("S/02/1"));
    EXPECT_FALSE(first[5].isEmpty());
    EXPECT_TRUE(first[7].isEmpty());
    // A process row: numbered in its own table, its mean in the short-term cells, no activity mean.
    const QStringList process = lines.value(12).mid(4).split(QLatin1Char('|'));
    EXPECT_EQ(process[0], QStringLiteral("1"));
    EXPECT_EQ(process[3], QStringLiteral("S/02/8"));
    EXPECT_TRUE(process[5].isEmpty());
    EXPECT_FALSE(process[7].isEmpty());
}

// A row with one sample: OWY, WYZERO, WYPODS; a row without samples shows blank sample cells.
TEST_F(ChemicalGeometricTablesTest, StationaryRowOfOneSampleIsClosed)
{
    prepare(QStringLiteral("CS"), kStationary1, kStationary3, kStationaryRow);
    exec(QStringLiteral("DELETE FROM CHEMSTMAS WHERE NrProbki IN ('S/02/5', 'S/02/6', 'S/02/7')"));
    exec(QStringLiteral("DELETE FROM CHEMSTCHWYNIKI"));
    const QStringList lines = run(1);
    EXPECT_EQ(roles(lines), (QStringList{"NAG", "OZN", "OWY", "WYSCAL", "WYSCAL", "WYPODS", "OWY", "WYZERO", "WYPODS",
                                         "OWY", "WYZERO", "WYPODS", "OCENA"}));
    const QStringList empty = lines.value(9).mid(4).split(QLatin1Char('|'));
    EXPECT_EQ(empty[0], QStringLiteral("3"));
    EXPECT_TRUE(empty[3].isEmpty()) << "no placeholder left in a row without samples";
    EXPECT_FALSE(lines.join(QLatin1Char(' ')).contains(QLatin1Char('<')));
}

TEST_F(ChemicalGeometricTablesTest, StationaryLayoutThreeListsEveryPositionInOneTable)
{
    prepare(QStringLiteral("CS"), kStationary1, kStationary3, kStationaryRow);
    EXPECT_EQ(roles(run(3)), (QStringList{"A", "B", "C", "CC", "CC", "D", "C", "CC", "D", "C", "CC", "D", "C", "CC",
                                          "C", "CC", "E"}));
}

// The confidence limits take the result's decimals (1), not the multiple's (3).
TEST_F(ChemicalGeometricTablesTest, ConfidenceLimitsShowTheResultsDecimals)
{
    prepare(QStringLiteral("CS"), kStationary1, kStationary3, kStationaryRow);
    exec(methodSql(QStringLiteral("WynikMiejsc = 1, KrotnoscMiejsc = 3")), {line});
    const double gg = value(QStringLiteral("SELECT GG FROM CHEMSTZLEC WHERE NrZleceniaZakr = ?"), {line}).toDouble();
    const double dg = value(QStringLiteral("SELECT DG FROM CHEMSTZLEC WHERE NrZleceniaZakr = ?"), {line}).toDouble();
    ASSERT_GT(gg, dg);
    const QStringList assessment = run(1).last().mid(6).split(QLatin1Char('|'));
    ASSERT_EQ(assessment.size(), 10);
    EXPECT_EQ(assessment[6], tvx::formats::fixed(gg, 1));
    EXPECT_EQ(assessment[7], tvx::formats::fixed(dg, 1));
}

// GT: one row per activity and per short process; without short processes no WYNDSCH.
TEST_F(ChemicalGeometricTablesTest, InstrumentRowsAndShortProcesses)
{
    const QString body = QStringLiteral("<LP>|<CZYNNOSCH>|<STEZENIEXI>|<XGI>|<UXGI>");
    prepare(QStringLiteral("GT"), {"NAG", "OZN", "OWY", "WYNDSCH", "OCENA"}, {"A", "B", "C", "D", "E"}, body);
    QStringList lines = run(1);
    EXPECT_EQ(roles(lines), (QStringList{"NAG", "OZN", "OWY", "OWY", "OWY", "WYNDSCH", "WYNDSCH", "OCENA"}));
    const QStringList first = lines.value(2).mid(4).split(QLatin1Char('|'));
    EXPECT_EQ(first[2], QStringLiteral("18 22 25; 20 19")) << "the readings as typed";
    const QStringList process = lines.value(6).mid(8).split(QLatin1Char('|'));
    EXPECT_EQ(process[0], QStringLiteral("2"));
    EXPECT_FALSE(process[4].isEmpty());
    EXPECT_EQ(roles(run(3)), (QStringList{"A", "B", "C", "C", "C", "D", "D", "E"}));

    exec(QStringLiteral("DELETE FROM CHEMTOKCHWYNIKI"));
    lines = run(1);
    EXPECT_FALSE(roles(lines).contains(QStringLiteral("WYNDSCH")));
}

// With Dane1L the positions of all the order's lines of the domain come in the
// order of work position, measurement place and agent; without it, line by line.
using ChemicalAcrossAgentsTest = ChemicalGeometricTablesTest;

TEST_P(ChemicalAcrossAgentsTest, PositionsAcrossAgentsFollowWorkPositionPlaceAndAgent)
{
    prepare(QStringLiteral("GT"), {"NAG", "OZN", "OWY", "WYNDSCH", "OCENA"}, {"A", "B", "C", "D", "E"}, QString());
    write(tvx::measure::domainCatalog().built(QStringLiteral("GT"))->reportTables.layouts.value(1).value(0),
          QStringLiteral("NAG <STANOWISKOH>|<DATABADANH>"));
    write(QStringLiteral("ENDPOZ.rtf"), QStringLiteral("BREAK"));
    const qint64 order = sampleOrder();
    const qint64 ammonia =
        insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, WynikMiejsc, KrotnoscMiejsc, "
                              "OblNiepRozsz) VALUES ('GT', 'Amoniak', 'Amoniak', 1, 2, 2)"),
               {});
    const qint64 secondLine =
        insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"), {order, ammonia});
    exec(QStringLiteral("UPDATE CHEMTOKZLEC SET Stanowisko = 'Spawalnia', MiejscePomiarow = 'Hala 1', "
                        "DataBadan = '2026-12-01' WHERE NrZleceniaZakr = ?"),
         {line});
    const QString add = QStringLiteral("INSERT INTO CHEMTOKZLEC (NrZleceniaZakr, Stanowisko, MiejscePomiarow, DataBadan) "
                                       "VALUES (?, ?, 'Hala 1', ?)");
    insert(add, {line, QStringLiteral("Magazyn"), QStringLiteral("2026-12-02")});
    insert(add, {secondLine, QStringLiteral("Magazyn"), QStringLiteral("2026-12-03")});

    const auto heads = [this] {
        QStringList out;
        for (const QString& l : run(1, true))
            if (l.startsWith(QStringLiteral("NAG ")))
                out << l.mid(4);
        return out;
    };
    // Line by line: carbon monoxide's two positions in key order, then ammonia's.
    EXPECT_EQ(heads(), (QStringList{"Spawalnia|01.12.2026", "Magazyn|02.12.2026", "Magazyn|03.12.2026"}));
    acrossAgents = true;
    // Across agents: the store first, and in it ammonia before carbon monoxide.
    EXPECT_EQ(heads(), (QStringList{"Magazyn|03.12.2026", "Magazyn|02.12.2026", "Spawalnia|01.12.2026"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ChemicalAcrossAgentsTest, tvx::test::kBothEngines, tvx::test::engineName);

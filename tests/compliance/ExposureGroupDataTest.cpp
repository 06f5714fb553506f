// The similar exposure groups in the database: their results chosen from the
// indices of the client's chemical and dust positions, the rules that keep
// them sound, the cascade from the client, and the assessment's outcome kept
// for the due-date register; on SQLite and PostgreSQL alike.
#include "ComplianceFixture.h"

#include "compliance/ExposureGroupStore.h"
#include "compliance/ExposureSources.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

using namespace tvx;
using namespace tvx::compliance;

namespace {

class ExposureGroupData : public test::ComplianceFixture {
protected:
    void SetUp() override
    {
        ComplianceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        acme = client(QStringLiteral("Huta O'Brien"));
        other = client(QStringLiteral("Inna"));
        const qint64 toluenCd = method(QStringLiteral("CD"), QStringLiteral("Toluen"), 100, 200);
        const qint64 toluenCs = method(QStringLiteral("CS"), QStringLiteral("Toluen"), 100, 200);
        const qint64 dust = method(QStringLiteral("PD"), QStringLiteral("Pył"), 0);
        line1 = scopeLine(acme, toluenCd, QStringLiteral("1/2025"), QDate(2025, 3, 1));
        const qint64 line2 = scopeLine(acme, toluenCs, QStringLiteral("7/2026"), QDate(2026, 2, 1));
        line3 = scopeLine(acme, dust, QStringLiteral("8/2026"), QDate(2026, 2, 2));
        const qint64 foreign = scopeLine(other, toluenCd, QStringLiteral("9/2026"), QDate(2026, 2, 3));
        welder = position(QStringLiteral("CHEMDIZLEC"), line1, QDate(2025, 3, 4), QStringLiteral("Spawacz"),
                          {{QStringLiteral("Cw"), QStringLiteral("12,4")},
                           {QStringLiteral("CwChP"), QStringLiteral("31,0")}});
        position(QStringLiteral("CHEMDIZLEC"), line1, QDate(2025, 3, 5), QStringLiteral("Lakiernik"),
                 {{QStringLiteral("Cw"), QStringLiteral("poniżej 0,50")}});
        position(QStringLiteral("CHEMSTZLEC"), line2, QDate(2026, 2, 10), QStringLiteral("Malarz"),
                 {{QStringLiteral("Xg"), QStringLiteral("18,9")}});
        position(QStringLiteral("PYLDIZLEC"), line3, QDate(2026, 2, 11), QStringLiteral("Szlifierz"),
                 {{QStringLiteral("CwC"), QStringLiteral("2,5")},
                  {QStringLiteral("CwR"), QStringLiteral("0,8")},
                  {QStringLiteral("PylRodzaj"), QStringLiteral("Pył drewna")},
                  {QStringLiteral("NDSC"), 4.0},
                  {QStringLiteral("NDSR"), 2.0}});
        position(QStringLiteral("CHEMDIZLEC"), foreign, QDate(2026, 2, 12), QStringLiteral("Obcy"),
                 {{QStringLiteral("Cw"), QStringLiteral("99")}});
    }
    qint64 acme = 0, other = 0, welder = 0, line1 = 0, line3 = 0;
};

TEST_P(ExposureGroupData, ListsTheClientsIndicesOfTheKindWithTheirLimitsAndLoqFlags)
{
    const QList<SourceResult> chemical = sourceResults(connection(), acme, GroupKind::Chemical8h);
    ASSERT_EQ(chemical.size(), 3);
    EXPECT_EQ(chemical[0].domain, QStringLiteral("CD"));
    EXPECT_EQ(chemical[0].person, QStringLiteral("Spawacz"));
    EXPECT_DOUBLE_EQ(chemical[0].value, 12.4);
    EXPECT_FALSE(chemical[0].belowLoq);
    EXPECT_DOUBLE_EQ(chemical[0].limit, 100);
    EXPECT_EQ(chemical[0].agent, QStringLiteral("Toluen"));
    EXPECT_EQ(chemical[0].describe(), QStringLiteral("Zlecenie 1/2025, Spawacz (Hala), Cw [CD]"));
    EXPECT_DOUBLE_EQ(chemical[1].value, 0.5);
    EXPECT_TRUE(chemical[1].belowLoq);
    EXPECT_EQ(chemical[2].domain, QStringLiteral("CS"));
    EXPECT_DOUBLE_EQ(chemical[2].value, 18.9);

    const QList<SourceResult> shortTerm = sourceResults(connection(), acme, GroupKind::ChemicalShortTerm);
    ASSERT_EQ(shortTerm.size(), 1);
    EXPECT_DOUBLE_EQ(shortTerm[0].limit, 200);
    EXPECT_EQ(shortTerm[0].field, QStringLiteral("CwChP"));

    const QList<SourceResult> respirable = sourceResults(connection(), acme, GroupKind::DustRespirable);
    ASSERT_EQ(respirable.size(), 1);
    EXPECT_DOUBLE_EQ(respirable[0].value, 0.8);
    EXPECT_DOUBLE_EQ(respirable[0].limit, 2.0);
    EXPECT_EQ(respirable[0].agent, QStringLiteral("Pył drewna"));
}

TEST_P(ExposureGroupData, ChosenIndicesBecomeTheGroupsResultsOnceEach)
{
    const qint64 g =
        group(acme, QStringLiteral("Malarnia"), QStringLiteral("Toluen"), GroupKind::Chemical8h, 100);
    const QList<SourceResult> chemical = sourceResults(connection(), acme, GroupKind::Chemical8h);
    EXPECT_EQ(addSourceResults(connection(), g, chemical), 3);
    StoredGroup s = loadGroup(connection(), g);
    ASSERT_EQ(s.input.results.size(), 3u);
    EXPECT_EQ(s.input.limitName, QStringLiteral("NDS"));
    EXPECT_TRUE(s.input.results[1].belowLoq);
    EXPECT_EQ(s.input.results[2].agent, QStringLiteral("Toluen"));
    EXPECT_EQ(sourcesInGroup(connection(), g).size(), 3);
    // The same index again is refused, and the refused batch adds nothing.
    try {
        addSourceResults(connection(), g, {chemical[2], chemical[0]});
        ADD_FAILURE() << "a position's index entered the group twice";
    } catch (const data::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("jest już w grupie"))) << e.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIAWYNIKI"), QStringLiteral("NrGrupy = ?"), {g}), 3);
    // Three results: < 0,5, 12,4 and 18,9 against 100: not all below 0,1 NDS.
    const AssessmentResult r = assess(s.input);
    EXPECT_EQ(r.test, TestKind::Preliminary);
    EXPECT_EQ(r.verdict, Verdict::Undecided);
}

TEST_P(ExposureGroupData, RefusesANonPositiveResultAndLimit)
{
    const qint64 g =
        group(acme, QStringLiteral("Malarnia"), QStringLiteral("Toluen"), GroupKind::Chemical8h, 100);
    data::Table results(connection(), QStringLiteral("GRUPYNARAZENIAWYNIKI"));
    results.open();
    results.append();
    results.field(QStringLiteral("NrGrupy")).setValue(g);
    results.field(QStringLiteral("DataPomiaru")).setValue(QDate(2026, 1, 5));
    results.field(QStringLiteral("Wynik")).setValue(0.0);
    EXPECT_THROW(results.post(), data::DatabaseError);
    EXPECT_TRUE(results.isEditing());
    results.field(QStringLiteral("Wynik")).setValue(0.7);
    results.post();
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIAWYNIKI")), 1);

    data::Table groups(connection(), QStringLiteral("GRUPYNARAZENIA"));
    groups.open();
    ASSERT_TRUE(groups.locate(QStringLiteral("NumerRec"), g));
    groups.edit();
    groups.field(QStringLiteral("NDS")).setValue(-1.0);
    EXPECT_THROW(groups.post(), data::DatabaseError);
    groups.cancel();
}

TEST_P(ExposureGroupData, DeletingTheClientTakesItsGroupsAndTheirResults)
{
    const qint64 g =
        group(acme, QStringLiteral("Malarnia"), QStringLiteral("Toluen"), GroupKind::Chemical8h, 100);
    const qint64 kept =
        group(other, QStringLiteral("Obca"), QStringLiteral("Toluen"), GroupKind::Chemical8h, 100);
    addSourceResults(connection(), g, sourceResults(connection(), acme, GroupKind::Chemical8h));
    addSourceResults(connection(), kept, sourceResults(connection(), other, GroupKind::Chemical8h));
    data::Table& clients = module->clients();
    clients.refresh();
    ASSERT_TRUE(clients.locate(QStringLiteral("NumerRec"), acme));
    clients.remove();
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIA"), QStringLiteral("NrKlienta = ?"), {acme}), 0);
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIAWYNIKI"), QStringLiteral("NrGrupy = ?"), {g}), 0);
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIAWYNIKI"), QStringLiteral("NrGrupy = ?"), {kept}), 1);
}

TEST_P(ExposureGroupData, TheOutcomeOffersTheNextMeasurementDate)
{
    const qint64 g =
        group(acme, QStringLiteral("Malarnia"), QStringLiteral("Toluen"), GroupKind::Chemical8h, 100);
    AssessmentResult r;
    r.verdict = Verdict::Compliant;
    r.intervalMonths = 24;
    storeAssessment(connection(), g, r, QDate(2026, 3, 31));
    QSqlQuery q = connection().exec(
        QStringLiteral("SELECT Werdykt, OkresMiesiace, TerminPomiaru FROM GRUPYNARAZENIA WHERE NumerRec = ?"),
        {g});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Zgodność"));
    EXPECT_EQ(q.value(1).toInt(), 24);
    EXPECT_EQ(q.value(2).toString().left(10), QStringLiteral("2028-03-31"));
    r.verdict = Verdict::NonCompliant;
    r.intervalMonths = 0;
    storeAssessment(connection(), g, r, QDate(2026, 4, 1));
    q = connection().exec(QStringLiteral("SELECT TerminPomiaru FROM GRUPYNARAZENIA WHERE NumerRec = ?"), {g});
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
}

TEST_P(ExposureGroupData, AScopeLineGivesTheDefaultsOfItsMethodsDomain)
{
    const auto chemical = defaultsForScopeLine(connection(), line1);
    ASSERT_TRUE(chemical.has_value());
    EXPECT_EQ(chemical->kind, GroupKind::Chemical8h);
    EXPECT_EQ(chemical->agent, QStringLiteral("Toluen"));
    EXPECT_DOUBLE_EQ(chemical->limit, 100);
    EXPECT_GT(chemical->order, 0);
    const auto dust = defaultsForScopeLine(connection(), line3);
    ASSERT_TRUE(dust.has_value());
    EXPECT_EQ(dust->kind, GroupKind::DustTotal);
    EXPECT_TRUE(dust->agent.isEmpty());
    EXPECT_DOUBLE_EQ(dust->limit, 0);
    const qint64 noise = scopeLine(acme, method(QStringLiteral("HS"), QStringLiteral("Hałas"), 85),
                                   QStringLiteral("5/2026"), QDate(2026, 1, 1));
    EXPECT_FALSE(defaultsForScopeLine(connection(), noise).has_value());

    // Accepting the next measurement from that line records the order that completed the series.
    const qint64 g =
        group(acme, QStringLiteral("Malarnia"), QStringLiteral("Toluen"), GroupKind::Chemical8h, 100);
    AssessmentResult r;
    r.verdict = Verdict::Compliant;
    r.intervalMonths = 36;
    storeAssessment(connection(), g, r, QDate(2026, 1, 31), chemical->order);
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIA"), QStringLiteral("NrZlecenia = ? AND TerminPomiaru = ?"),
                    {chemical->order, QStringLiteral("2029-01-31")}),
              1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ExposureGroupData, test::kBothEngines, test::engineName);

} // namespace

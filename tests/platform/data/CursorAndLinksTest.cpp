/*
 * Runs each test on both engines against the fixture's schema, covering cursor moves,
 * master/detail/line links, lookups, parameterised queries, cascading deletes and index order.
 * SetUp writes the rows with plain SQL, then opens three linked Tables: DETAIL follows MASTER's
 * current record through NrMaster, and LINE follows DETAIL's through NrDetail. Each test then
 * moves or changes the master and checks what the levels below show. The expected counts rest on
 * SetUp's data: two masters, two details under each, and as many lines under a detail as its
 * NumerRec.
 */
#include "DataFixture.h"

#include "platform/data/Query.h"

using tvx::data::DataSet;
using tvx::data::Query;
using tvx::data::Table;

namespace {

class LinksTest : public tvx::test::DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        if (IsSkipped())
            return;
        // Two masters, each with two details, each detail with lines.
        for (int m = 1; m <= 2; ++m) {
            // The rows are written by SQL rather than through Tables, so no dataset is open yet;
            // Adres is required by the schema, hence the fixed 'x'.
            conn.exec(QStringLiteral("INSERT INTO MASTER (Nazwa, Adres) VALUES (?, 'x')"),
                      {QStringLiteral("M%1").arg(m)});
            for (int d = 1; d <= 2; ++d) {
                conn.exec(QStringLiteral("INSERT INTO DETAIL (NrMaster, Opis) VALUES (?, ?)"),
                          {m, QStringLiteral("M%1D%2").arg(m).arg(d)});
            }
        }
        // The detail keys are read from the database rather than assumed, and all are collected
        // before any line is inserted.
        QSqlQuery q = conn.exec(QStringLiteral("SELECT NumerRec FROM DETAIL"));
        QList<qint64> details;
        while (q.next())
            details << q.value(0).toLongLong();
        // A detail numbered 3 gets three lines with Wartosc 0, 1 and 2, so a line count shows
        // which detail is current.
        for (qint64 d : details)
            for (int l = 0; l < int(d); ++l)
                conn.exec(QStringLiteral("INSERT INTO LINE (NrDetail, Wartosc) VALUES (?, ?)"),
                          {d, double(l)});

        master = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        detail = std::make_unique<Table>(conn, QStringLiteral("DETAIL"));
        // Orders details by the NrMaster index declared in makeSchema, so the first detail under
        // the first master is M1D1.
        detail->setIndexName(QStringLiteral("Master"));
        detail->setMaster(master.get(), {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
        line = std::make_unique<Table>(conn, QStringLiteral("LINE"));
        line->setMaster(detail.get(), {{QStringLiteral("NrDetail"), QStringLiteral("NumerRec")}});
        master->open();
        detail->open();
        line->open();
    }
    // Each child holds a raw pointer to its master from setMaster, so children are destroyed
    // first: line, then detail, then master.
    void TearDown() override
    {
        line.reset();
        detail.reset();
        master.reset();
    }

    std::unique_ptr<Table> master, detail, line;
};

} // namespace

// recNo counts from 1. A move past either end keeps the position and only raises eof or bof. A
// locate that fails leaves the cursor where it was.
TEST_P(LinksTest, CursorMovesAndBofEofFlags)
{
    EXPECT_EQ(master->recordCount(), 2);
    EXPECT_EQ(master->recNo(), 1);
    EXPECT_TRUE(master->bof());
    EXPECT_FALSE(master->eof());
    master->next();
    EXPECT_EQ(master->recNo(), 2);
    EXPECT_FALSE(master->eof());
    master->next(); // past the last record: stays, and says so
    EXPECT_EQ(master->recNo(), 2);
    EXPECT_TRUE(master->eof());
    master->prior();
    master->prior();
    EXPECT_EQ(master->recNo(), 1);
    EXPECT_TRUE(master->bof());
    EXPECT_TRUE(master->locate(QStringLiteral("Nazwa"), QStringLiteral("M2")));
    EXPECT_EQ(master->recNo(), 2);
    EXPECT_FALSE(master->locate(QStringLiteral("Nazwa"), QStringLiteral("M9")));
    EXPECT_EQ(master->recNo(), 2);
}

TEST_P(LinksTest, MovingTheMasterRefetchesEveryLevelBelow)
{
    EXPECT_EQ(detail->recordCount(), 2);
    EXPECT_EQ(detail->field(QStringLiteral("Opis")).asString(), QStringLiteral("M1D1"));
    // By SetUp's rule, the line count of the current detail equals that detail's NumerRec.
    const int linesOfFirst = line->recordCount();
    EXPECT_EQ(linesOfFirst, detail->field(QStringLiteral("NumerRec")).asInteger());

    int scrolls = 0;
    // Counts LINE's scroll callbacks; jumping to the last master must refetch LINE exactly once.
    line->addAfterScroll([&](DataSet&) { ++scrolls; });
    master->last();
    EXPECT_EQ(detail->field(QStringLiteral("Opis")).asString(), QStringLiteral("M2D1"));
    EXPECT_EQ(line->recordCount(), detail->field(QStringLiteral("NumerRec")).asInteger());
    EXPECT_EQ(scrolls, 1);
}

// A master in append has no NumerRec yet, so both levels below show nothing until it is cancelled
// or posted.
TEST_P(LinksTest, DetailOfAnUnpostedMasterIsEmptyAndNewDetailTakesTheLink)
{
    master->append();
    EXPECT_TRUE(detail->isEmpty());
    EXPECT_TRUE(line->isEmpty());
    master->cancel();
    EXPECT_EQ(detail->recordCount(), 2);

    master->last();
    detail->append();
    EXPECT_EQ(detail->field(QStringLiteral("NrMaster")).asInt64(),
              master->field(QStringLiteral("NumerRec")).asInt64());
    detail->field(QStringLiteral("Opis")).setValue(QStringLiteral("nowy"));
    detail->post();
    // Moving away from the master and back refetches DETAIL, so the posted row appears in the
    // count of 3.
    master->first();
    master->last();
    EXPECT_EQ(detail->recordCount(), 3);
}

TEST_P(LinksTest, LookupFollowsTheKeyAndTheLookedUpRecord)
{
    // On a fresh KAT these rows take NumerRec 1 and 2 in insert order, which the values given to
    // NrKat rely on.
    conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES ('Hałas'), ('Pyły')"));
    detail->edit();
    detail->field(QStringLiteral("NrKat")).setValue(1);
    EXPECT_EQ(detail->field(QStringLiteral("KatNazwa")).asString(), QStringLiteral("Hałas"));
    detail->field(QStringLiteral("NrKat")).setValue(2);
    EXPECT_EQ(detail->field(QStringLiteral("KatNazwa")).asString(), QStringLiteral("Pyły"));
    detail->post();

    // The lookup is live: renaming the looked-up record shows after a refetch.
    conn.exec(QStringLiteral("UPDATE KAT SET Nazwa = 'Pyły przemysłowe' WHERE NumerRec = 2"));
    detail->refresh();
    EXPECT_EQ(detail->field(QStringLiteral("KatNazwa")).asString(), QStringLiteral("Pyły przemysłowe"));
}

// :Skip is bound by name, while :NrMaster is bound from the master's current NumerRec. The first
// master yields M1D1 and M1D2, giving 2 rows; the second yields only M2D1, because M2D2 is
// skipped.
TEST_P(LinksTest, QueryBindsNamedAndMasterLinkedParameters)
{
    Query q(
        conn,
        QStringLiteral(
            "SELECT Opis, NrMaster FROM DETAIL WHERE NrMaster = :NrMaster AND Opis <> :Skip ORDER BY Opis"));
    q.setParam(QStringLiteral("Skip"), QStringLiteral("M2D2"));
    q.setMaster(master.get(), {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    master->last();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("Opis")).asString(), QStringLiteral("M2D1"));
    // Query rows are read-only, so setting a field throws.
    EXPECT_THROW(q.field(QStringLiteral("Opis")).setValue(QStringLiteral("x")), tvx::data::DatabaseError);
}

TEST_P(LinksTest, AnOpenQueryGivenAnotherStatementReadsItsRowsByTheNewColumns)
{
    // WHERE 1 = 0 yields two columns and no rows, so only the field list is built.
    Query q(conn, QStringLiteral("SELECT NULL AS Opis, NULL AS Wartosc WHERE 1 = 0"));
    q.open();
    ASSERT_EQ(q.fieldCount(), 2);
    // A statement whose first columns are others: each value under its own name.
    q.setSql(
        QStringLiteral("SELECT NumerRec, NrDetail, Wartosc, 'opis' AS Opis FROM LINE WHERE NrDetail = :D "
                       "ORDER BY Wartosc"));
    q.setParam(QStringLiteral("D"), 2);
    q.refresh();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldCount(), 4);
    // valueAt counts rows from 0. Detail 2 has two lines with Wartosc 0 and 1, so row 1 is the
    // line with Wartosc 1.0.
    EXPECT_EQ(q.valueAt(1, q.fieldIndex(QStringLiteral("Opis"))).toString(), QStringLiteral("opis"));
    EXPECT_EQ(q.valueAt(1, q.fieldIndex(QStringLiteral("Wartosc"))).toDouble(), 1.0);
    EXPECT_EQ(q.valueAt(1, q.fieldIndex(QStringLiteral("NrDetail"))).toInt(), 2);
}

TEST_P(LinksTest, DeletingARecordRunsTheRegisteredCascadeInOneTransaction)
{
    conn.cascades().addChild(QStringLiteral("MASTER"),
                             {QStringLiteral("DETAIL"), QStringLiteral("NrMaster")});
    conn.cascades().addChild(QStringLiteral("DETAIL"), {QStringLiteral("LINE"), QStringLiteral("NrDetail")});
    const int linesBefore = countRows(QStringLiteral("LINE"));
    const int linesOfSecond =
        countRows(QStringLiteral("LINE"),
                  QStringLiteral("NrDetail IN (SELECT NumerRec FROM DETAIL WHERE NrMaster = 2)"));

    // A failing rule in the middle: nothing at all is removed.
    bool failing = true;
    // The resolver runs while DETAIL rows are being cascaded. Throwing there must undo the whole
    // removal, including the MASTER row.
    conn.cascades().addResolver(QStringLiteral("DETAIL"),
                                [&](const tvx::data::Connection&, const QVariantMap&) {
                                    if (failing)
                                        throw tvx::data::DatabaseError(QStringLiteral("zablokowany"));
                                    return QList<tvx::data::CascadeLink>{};
                                });
    master->first();
    EXPECT_THROW(master->remove(), tvx::data::DatabaseError);
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 2);
    EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 4);
    EXPECT_EQ(countRows(QStringLiteral("LINE")), linesBefore);
    EXPECT_EQ(master->recordCount(), 2);

    failing = false;
    // With the resolver passing, master 1 goes together with its details and their lines. Only the
    // lines under master 2's details remain, and the cursor lands on M2.
    master->remove();
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
    EXPECT_EQ(countRows(QStringLiteral("DETAIL"), QStringLiteral("NrMaster = 1")), 0);
    EXPECT_EQ(countRows(QStringLiteral("LINE")), linesOfSecond);
    EXPECT_EQ(master->field(QStringLiteral("Nazwa")).asString(), QStringLiteral("M2"));
    EXPECT_EQ(detail->recordCount(), 2);
}

TEST_P(LinksTest, IndexOrderSortsTextInPolishAlphabetOrder)
{
    conn.exec(QStringLiteral("DELETE FROM MASTER"));
    // Names of at most 8 characters fit Kod. The expected order puts Ą after A and Ż after z, and
    // treats case as equal.
    for (const char* name : {"Toluen", "n-Heksan", "Ącetal", "Azot", "Żelazo", "zynk"})
        conn.exec(QStringLiteral("INSERT INTO MASTER (Nazwa, Adres, Kod) VALUES (?, 'x', ?)"),
                  {QString::fromUtf8(name), QString::fromUtf8(name)});
    master->setIndexName(QStringLiteral("Kod"));
    QStringList order;
    for (master->first(); !master->eof(); master->next())
        order << master->field(QStringLiteral("Kod")).asString();
    EXPECT_EQ(order.join(' '), QStringLiteral("Azot Ącetal n-Heksan Toluen zynk Żelazo"));
}

INSTANTIATE_TEST_SUITE_P(Engines, LinksTest, tvx::test::kBothEngines, tvx::test::engineName);

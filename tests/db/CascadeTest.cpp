#include "DbFixture.h"

#include "platform/data/TableDef.h"

#include <atomic>
#include <thread>

using tvx::data::DatabaseError;

namespace {

// A stand-in measurement domain: positions under a scope line and results
// under each position, registered the way a real domain registers its tables.
class CascadeTest : public tvx::test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        declareStandIn(*module);
        connectLocal();
    }

    static void declareStandIn(tvx::db::DatabaseModule& database)
    {
        tvx::data::TableDef positions(QStringLiteral("TESTZLEC"));
        positions.autoInc();
        positions.integer(QStringLiteral("NrZleceniaZakr")).req();
        database.schema().add(positions);
        tvx::data::TableDef results(QStringLiteral("TESTWYNIKI"));
        results.autoInc();
        results.integer(QStringLiteral("NrStanowiska")).req();
        database.schema().add(results);
        database.positionTables().set(QStringLiteral("HS"), QStringLiteral("TESTZLEC"));
        database.connection().cascades().addChild(
            QStringLiteral("TESTZLEC"), {QStringLiteral("TESTWYNIKI"), QStringLiteral("NrStanowiska")});
    }

    /// Rows whose master is gone, over every link of the cascade.
    int orphans()
    {
        return count(QStringLiteral("ZLECENIE"), QStringLiteral("NrKlienta NOT IN (SELECT NumerRec FROM KLIENT)")) +
               count(QStringLiteral("ZAKRESZLECENIA"),
                     QStringLiteral("NrZlecenia NOT IN (SELECT NumerRec FROM ZLECENIE)")) +
               count(QStringLiteral("PERSONELZLEC"),
                     QStringLiteral("NrZlecZakr NOT IN (SELECT NumerRec FROM ZAKRESZLECENIA)")) +
               count(QStringLiteral("WYPZLEC"),
                     QStringLiteral("NrZlecZakr NOT IN (SELECT NumerRec FROM ZAKRESZLECENIA)")) +
               count(QStringLiteral("TESTZLEC"),
                     QStringLiteral("NrZleceniaZakr NOT IN (SELECT NumerRec FROM ZAKRESZLECENIA)")) +
               count(QStringLiteral("TESTWYNIKI"), QStringLiteral("NrStanowiska NOT IN (SELECT NumerRec FROM TESTZLEC)"));
    }

    /// A client with two orders, each with a noise line (two positions with
    /// results) and a line of a domain without position tables.
    qint64 makeClientWithWork(const QString& name)
    {
        const qint64 client = makeClient(name);
        const qint64 noise = makeMethod(QStringLiteral("HS"));
        const qint64 other = makeMethod(QStringLiteral("XX"));
        for (int o = 0; o < 2; ++o) {
            const qint64 order = makeOrder(client, QStringLiteral("%1/%2").arg(name).arg(o));
            const qint64 line = makeScopeLine(order, noise);
            makeScopeLine(order, other);
            for (int p = 0; p < 2; ++p) {
                const qint64 pos =
                    insert(QStringLiteral("INSERT INTO TESTZLEC (NrZleceniaZakr) VALUES (?)"), {line});
                insert(QStringLiteral("INSERT INTO TESTWYNIKI (NrStanowiska) VALUES (?)"), {pos});
                insert(QStringLiteral("INSERT INTO TESTWYNIKI (NrStanowiska) VALUES (?)"), {pos});
            }
        }
        module->clients().refresh();
        return client;
    }

    struct Counts {
        int orders, lines, staff, equipment, positions, results;
        bool operator==(const Counts&) const = default;
    };
    Counts counts()
    {
        return {count(QStringLiteral("ZLECENIE")),     count(QStringLiteral("ZAKRESZLECENIA")),
                count(QStringLiteral("PERSONELZLEC")), count(QStringLiteral("WYPZLEC")),
                count(QStringLiteral("TESTZLEC")),     count(QStringLiteral("TESTWYNIKI"))};
    }
};

} // namespace

TEST_P(CascadeTest, DeletingAClientLeavesNoRowOfItsWorkAndKeepsOthers)
{
    const Counts sample = counts();
    makeClientWithWork(QStringLiteral("Zostaje"));
    const Counts withKept = counts();
    const qint64 doomed = makeClientWithWork(QStringLiteral("Usuwany"));

    ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), doomed));
    EXPECT_EQ(module->orders().recordCount(), 2);
    module->clients().remove();

    EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("NumerRec = ?"), {doomed}), 0);
    EXPECT_EQ(counts(), withKept);
    EXPECT_NE(withKept, sample);
}

TEST_P(CascadeTest, FailureInTheMiddleOfACascadeRemovesNothing)
{
    const qint64 client = makeClientWithWork(QStringLiteral("Klient"));
    const Counts before = counts();
    int resultsSeen = 0;
    module->connection().cascades().addResolver(
        QStringLiteral("TESTZLEC"), [&](const tvx::data::Connection&, const QVariantMap&) {
            // The second position fails, after the first one's results are gone.
            if (++resultsSeen == 2)
                throw DatabaseError(QStringLiteral("Rekord zablokowany przez innego użytkownika."));
            return QList<tvx::data::CascadeLink>{};
        });
    ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), client));
    EXPECT_THROW(module->clients().remove(), DatabaseError);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("NumerRec = ?"), {client}), 1);
    EXPECT_EQ(module->connection().transactionDepth(), 0);
}

TEST_P(CascadeTest, DeletingEquipmentRemovesItsControlRecords)
{
    const qint64 item = insert(
        QStringLiteral("INSERT INTO WYPOSAZENIE (Nazwa, Wzorzec, WloczonyDoEksp) VALUES ('Miernik', 0, 1)"),
        {});
    const qint64 other =
        insert(QStringLiteral(
                   "INSERT INTO WYPOSAZENIE (Nazwa, Wzorzec, WloczonyDoEksp) VALUES ('Kalibrator', 1, 1)"),
               {});
    for (qint64 id : {item, other}) {
        insert(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, NrSwiadectwa, DataWzorcow, Sprawny) VALUES "
                              "(?, 'S/1', '2026-01-10', 1)"),
               {id});
        insert(QStringLiteral(
                   "INSERT INTO SPROKRESOWE (NumerWyp, DataSprOkr, Sprawny) VALUES (?, '2026-02-10', 1)"),
               {id});
        insert(
            QStringLiteral(
                "INSERT INTO KONSERWACJA (NumerWyp, DataKonserwacji, Sprawny) VALUES (?, '2026-03-10', 1)"),
            {id});
    }
    tvx::data::Table equipment(module->connection(), QStringLiteral("WYPOSAZENIE"));
    equipment.open();
    ASSERT_TRUE(equipment.locate(QStringLiteral("NumerRec"), item));
    equipment.remove();
    for (const char* t : {"WZORCOWANIA", "SPROKRESOWE", "KONSERWACJA"}) {
        EXPECT_EQ(count(QString::fromLatin1(t), QStringLiteral("NumerWyp = ?"), {item}), 0) << t;
        EXPECT_EQ(count(QString::fromLatin1(t), QStringLiteral("NumerWyp = ?"), {other}), 1) << t;
    }
}

TEST_P(CascadeTest, TwoComputersDeletingClientsAtOnceBothFinishAndLeaveNoOrphan)
{
    const Counts sample = counts();
    const qint64 first = makeClientWithWork(QStringLiteral("Pierwszy"));
    const qint64 second = makeClientWithWork(QStringLiteral("Drugi"));
    ASSERT_EQ(orphans(), 0);

    // Each computer is a thread with its own connection and tables; both
    // start their deletion at the same moment.
    std::atomic<int> ready{0};
    auto deleteOnAComputer = [&ready](const QString& name, qint64 client, QString* failure) {
        try {
            tvx::db::DatabaseModule computer(name);
            declareStandIn(computer);
            tvx::ScriptedInteraction screen;
            computer.connectAtStart(tvx::settings(), screen);
            if (!computer.clients().locate(QStringLiteral("NumerRec"), client)) {
                *failure = QStringLiteral("klienta nie odnaleziono");
                ++ready;
                return;
            }
            ++ready;
            while (ready.load() < 2)
                std::this_thread::yield();
            computer.clients().remove();
        } catch (const std::exception& e) {
            *failure = QString::fromUtf8(e.what());
        }
    };
    QString failureA, failureB;
    std::thread a(deleteOnAComputer, QStringLiteral("komputer A"), first, &failureA);
    std::thread b(deleteOnAComputer, QStringLiteral("komputer B"), second, &failureB);
    a.join();
    b.join();

    EXPECT_TRUE(failureA.isEmpty()) << failureA.toStdString();
    EXPECT_TRUE(failureB.isEmpty()) << failureB.toStdString();
    EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("NumerRec IN (?, ?)"), {first, second}), 0);
    EXPECT_EQ(counts(), sample);
    EXPECT_EQ(orphans(), 0);
    if (!onServer()) {
        QSqlQuery q = module->connection().exec(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CascadeTest, tvx::test::kBothEngines, tvx::test::engineName);

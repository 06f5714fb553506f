#include "DataFixture.h"

#include <QElapsedTimer>
#include <QSqlError>

#include <atomic>
#include <thread>

using tvx::data::Connection;
using tvx::data::DatabaseError;
using tvx::data::Table;

namespace {

/// Two computers on one database: this test's connection `conn` is the first,
/// `other` the second; each opens its own tables.
class TwoComputersTest : public tvx::test::DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        if (IsSkipped())
            return;
        other = otherComputer();
        mine = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        theirs = std::make_unique<Table>(*other, QStringLiteral("MASTER"));
        mine->open();
        key = addMaster(*mine, QStringLiteral("Huta"));
        theirs->open();
        ASSERT_TRUE(theirs->locate(QStringLiteral("NumerRec"), key));
    }
    void TearDown() override
    {
        theirs.reset();
        mine.reset();
        other.reset();
    }

    QString storedName() const
    {
        QSqlQuery q = conn.exec(QStringLiteral("SELECT Nazwa FROM MASTER WHERE NumerRec = ?"), {key});
        return q.next() ? q.value(0).toString() : QStringLiteral("<brak>");
    }

    /// Runs `action`, expecting a DatabaseError with `code`.
    template <typename Action>
    void expectRefused(Action action, int code)
    {
        try {
            action();
            ADD_FAILURE() << "expected refusal " << code;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.codes().contains(code)) << e.what();
        }
    }

    std::unique_ptr<Connection> other;
    std::unique_ptr<Table> mine, theirs;
    qint64 key = 0;
};

TEST_P(TwoComputersTest, NoEditIsLostWhenBothComputersEditOneRecord)
{
    mine->edit();
    mine->field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Moja"));
    if (onServer()) {
        // The server keeps the record locked while it is being edited.
        expectRefused([&] { theirs->edit(); }, DatabaseError::RecordLocked);
        EXPECT_EQ(theirs->state(), Table::State::Browse);
        mine->post();
        theirs->edit(); // free again, and read anew
        EXPECT_EQ(theirs->field(QStringLiteral("Nazwa")).asString(), QStringLiteral("Moja"));
        theirs->cancel();
    } else {
        // SQLite keeps no lock: the first post wins and the second is refused.
        theirs->edit();
        theirs->field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Ich"));
        mine->post();
        expectRefused([&] { theirs->post(); }, DatabaseError::RecordChanged);
        EXPECT_EQ(theirs->state(), Table::State::Browse);
        EXPECT_EQ(theirs->field(QStringLiteral("Nazwa")).asString(), QStringLiteral("Moja"));
    }
    EXPECT_EQ(storedName(), QStringLiteral("Moja"));
}

TEST_P(TwoComputersTest, PostAfterAChangeElsewhereIsRefusedAndTheRecordIsReadAgain)
{
    theirs->edit();
    theirs->field(QStringLiteral("Adres")).setValue(QStringLiteral("ul. Ich"));
    // The other computer changes the record by plain SQL (a computation, say).
    conn.exec(QStringLiteral("UPDATE MASTER SET Nazwa = 'Zmieniona' WHERE NumerRec = ?"), {key});
    expectRefused([&] { theirs->post(); }, DatabaseError::RecordChanged);
    EXPECT_EQ(theirs->state(), Table::State::Browse);
    EXPECT_EQ(theirs->field(QStringLiteral("Nazwa")).asString(), QStringLiteral("Zmieniona"));
    EXPECT_EQ(theirs->field(QStringLiteral("Adres")).asString(), QStringLiteral("Adres"));
    EXPECT_EQ(storedName(), QStringLiteral("Zmieniona"));
    // Read again, the record can be edited and posted.
    theirs->edit();
    theirs->field(QStringLiteral("Adres")).setValue(QStringLiteral("ul. Ich"));
    theirs->post();
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'ul. Ich' AND Nazwa = 'Zmieniona'")), 1);
}

TEST_P(TwoComputersTest, EditOrPostOfARecordDeletedElsewhereIsRefusedAndItLeavesTheScreen)
{
    const int before = theirs->recordCount();
    // Deleted before the edit starts: the edit is refused.
    conn.exec(QStringLiteral("DELETE FROM MASTER WHERE NumerRec = ?"), {key});
    expectRefused([&] { theirs->edit(); }, DatabaseError::RecordDeleted);
    EXPECT_EQ(theirs->recordCount(), before - 1);
    EXPECT_FALSE(theirs->locate(QStringLiteral("NumerRec"), key));

    // Deleted while in edit: the post is refused and nothing comes back.
    const qint64 second = addMaster(*mine, QStringLiteral("Tartak"));
    theirs->refresh();
    ASSERT_TRUE(theirs->locate(QStringLiteral("NumerRec"), second));
    theirs->edit();
    theirs->field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Wskrzeszon"));
    conn.exec(QStringLiteral("DELETE FROM MASTER WHERE NumerRec = ?"), {second});
    expectRefused([&] { theirs->post(); }, DatabaseError::RecordDeleted);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'Wskrzeszon'")), 0);
    EXPECT_FALSE(theirs->locate(QStringLiteral("NumerRec"), second));
}

TEST_P(TwoComputersTest, DeletingARecordEditedOrDeletedElsewhereIsRefused)
{
    theirs->edit();
    theirs->field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Ich"));
    ASSERT_TRUE(mine->locate(QStringLiteral("NumerRec"), key));
    if (onServer()) {
        expectRefused([&] { mine->remove(); }, DatabaseError::RecordLocked);
        EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("NumerRec = %1").arg(key)), 1);
    }
    theirs->post();
    // Deleted on the other computer first: this deletion says so, and the row leaves the screen.
    theirs->remove();
    expectRefused([&] { mine->remove(); }, DatabaseError::RecordDeleted);
    EXPECT_FALSE(mine->locate(QStringLiteral("NumerRec"), key));
}

TEST_P(TwoComputersTest, InsertUnderAMasterDeletedElsewhereIsRefusedAndWritesNoOrphan)
{
    Table detail(*other, QStringLiteral("DETAIL"));
    detail.setMaster(theirs.get(), {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
    detail.open();
    detail.append();
    detail.field(QStringLiteral("Opis")).setValue(QStringLiteral("sierota"));
    conn.exec(QStringLiteral("DELETE FROM MASTER WHERE NumerRec = ?"), {key});
    expectRefused([&] { detail.post(); }, DatabaseError::MasterMissing);
    EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 0);
    // Still in insert, so the user can cancel it.
    EXPECT_EQ(detail.state(), Table::State::Insert);
    detail.cancel();
}

TEST_P(TwoComputersTest, AWriteWaitsForAnotherComputersTransactionInsteadOfFailing)
{
    // A third computer holds a write transaction for a moment, on a thread of
    // its own (a connection belongs to the thread that opened it).
    std::atomic<bool> holding{false};
    std::atomic<bool> done{false};
    QString threadError;
    std::thread holder([&] {
        Connection c(QStringLiteral("holder"));
        c.setSchema(schema_);
        try {
            openDatabase(c);
            c.begin();
            // It holds the row on the server, the whole file on SQLite.
            if (onServer())
                c.exec(QStringLiteral("SELECT NumerRec FROM MASTER WHERE NumerRec = ? FOR UPDATE"), {key});
            else
                c.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES (?)"), {QStringLiteral("trzeci")});
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            c.commit();
        } catch (const std::exception& e) {
            threadError = QString::fromUtf8(e.what());
            holding = true;
        }
        c.close();
        done = true;
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QElapsedTimer timer;
    timer.start();
    theirs->edit();
    theirs->field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Czekal"));
    EXPECT_NO_THROW(theirs->post());
    const qint64 waited = timer.elapsed();
    holder.join();
    ASSERT_TRUE(threadError.isEmpty()) << threadError.toStdString();
    EXPECT_GE(waited, 300);
    EXPECT_EQ(storedName(), QStringLiteral("Czekal"));
}

} // namespace

TEST_P(TwoComputersTest, ARecordInEditInOneLaboratorysSchemaDoesNotHoldTheSameRecordInAnothers)
{
    if (!onServer())
        GTEST_SKIP() << "one SQLite file is one laboratory's database";
    // A second laboratory on the same server, in a schema of its own, with a
    // record of the same table and number.
    tvx::test::ServerSchema otherLaboratory;
    Connection elsewhere(QStringLiteral("drugie-laboratorium"));
    elsewhere.setSchema(schema_);
    elsewhere.openServer(otherLaboratory.location());
    QSqlDatabase db = elsewhere.database();
    schema_->apply(db, elsewhere.dialect());
    Table theirLaboratory(elsewhere, QStringLiteral("MASTER"));
    theirLaboratory.open();
    ASSERT_EQ(addMaster(theirLaboratory, QStringLiteral("Kopalnia")), key);

    mine->edit();
    mine->field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Moja"));
    theirLaboratory.edit();
    theirLaboratory.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Ich"));
    theirLaboratory.post();
    // In this laboratory's own schema the record is still held.
    expectRefused([&] { theirs->edit(); }, DatabaseError::RecordLocked);
    mine->post();
    EXPECT_EQ(storedName(), QStringLiteral("Moja"));
    theirLaboratory.close();
    elsewhere.close();
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoComputersTest, tvx::test::kBothEngines, tvx::test::engineName);

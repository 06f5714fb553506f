#include "DataFixture.h"

#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using tvx::data::Connection;
using tvx::data::DatabaseError;
using tvx::data::Table;

namespace {

using namespace std::chrono_literals;

/// Two computers writing at the same moment: this test's connection holds a
/// transaction open while a second computer, on a thread of its own (a
/// connection belongs to the thread that opened it), writes what conflicts
/// with it.
class ConcurrentWritesTest : public tvx::test::DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        if (IsSkipped())
            return;
        addCascades(conn);
        master = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        detail = std::make_unique<Table>(conn, QStringLiteral("DETAIL"));
        detail->setMaster(master.get(), {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
        master->open();
        detail->open();
        key = addMaster(*master, QStringLiteral("Huta"));
    }
    void TearDown() override
    {
        detail.reset();
        master.reset();
        DataFixture::TearDown();
    }

    static void addCascades(Connection& c)
    {
        c.cascades().addChild(QStringLiteral("MASTER"),
                              {QStringLiteral("DETAIL"), QStringLiteral("NrMaster")});
        c.cascades().addChild(QStringLiteral("DETAIL"), {QStringLiteral("LINE"), QStringLiteral("NrDetail")});
    }

    /// Runs `work` as a second computer on a thread of its own: its own
    /// connection (with the same cascades) and tables. `ready` is set just
    /// before the conflicting write; the DatabaseError it ends with, if any,
    /// is returned by join().
    class OtherComputer {
    public:
        using Work = std::function<void(Connection&, std::atomic<bool>& aboutToWrite)>;
        OtherComputer(ConcurrentWritesTest& test, Work work)
            : thread_([this, &test, work = std::move(work)] {
                  Connection c(QStringLiteral("drugi"));
                  c.setSchema(test.schema_);
                  try {
                      test.openDatabase(c);
                      addCascades(c);
                      work(c, ready);
                  } catch (const DatabaseError& e) {
                      error_ = e;
                  } catch (const std::exception& e) {
                      error_ = DatabaseError(QString::fromUtf8(e.what()));
                  }
                  ready = true;
                  c.close();
              })
        {
        }
        ~OtherComputer()
        {
            if (thread_.joinable())
                thread_.join();
        }
        std::optional<DatabaseError> join()
        {
            thread_.join();
            return error_;
        }
        /// Waits until the other computer is about to write, then gives it
        /// time to reach the lock it must wait for.
        void waitUntilBlocked()
        {
            while (!ready)
                std::this_thread::sleep_for(5ms);
            std::this_thread::sleep_for(400ms);
        }

        std::atomic<bool> ready{false};

    private:
        std::optional<DatabaseError> error_;
        std::thread thread_;
    };

    qint64 addDetail(const QString& text)
    {
        detail->append();
        detail->field(QStringLiteral("Opis")).setValue(text);
        detail->post();
        return detail->field(QStringLiteral("NumerRec")).asInt64();
    }
    int orphans()
    {
        return countRows(QStringLiteral("DETAIL"),
                         QStringLiteral("NrMaster NOT IN (SELECT NumerRec FROM MASTER)")) +
               countRows(QStringLiteral("LINE"),
                         QStringLiteral("NrDetail NOT IN (SELECT NumerRec FROM DETAIL)"));
    }

    std::unique_ptr<Table> master, detail;
    qint64 key = 0;
};

TEST_P(ConcurrentWritesTest, ARecordAddedWhileItsMasterIsBeingDeletedGoesWithTheMaster)
{
    // This computer adds a row under the master; its transaction is still open...
    conn.begin();
    addDetail(QStringLiteral("nowy"));
    // ...when the other computer deletes the master with everything below it.
    OtherComputer other(*this, [this](Connection& c, std::atomic<bool>& aboutToWrite) {
        Table m(c, QStringLiteral("MASTER"));
        m.open();
        ASSERT_TRUE(m.locate(QStringLiteral("NumerRec"), key));
        aboutToWrite = true;
        m.remove();
    });
    other.waitUntilBlocked();
    conn.commit();
    const auto error = other.join();
    ASSERT_FALSE(error) << error->what();
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 0);
    EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 0);
    EXPECT_EQ(orphans(), 0);
}

TEST_P(ConcurrentWritesTest, ARecordAddedUnderAMasterBeingDeletedIsRefusedAfterTheDeletion)
{
    const qint64 line = addDetail(QStringLiteral("stary"));
    // The other computer shows the master and starts a new row under it.
    std::atomic<bool> shown{false};
    std::atomic<bool> deleting{false};
    OtherComputer other(*this, [&](Connection& c, std::atomic<bool>& aboutToWrite) {
        Table m(c, QStringLiteral("MASTER"));
        Table d(c, QStringLiteral("DETAIL"));
        d.setMaster(&m, {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
        m.open();
        d.open();
        ASSERT_TRUE(m.locate(QStringLiteral("NumerRec"), key));
        d.append();
        d.field(QStringLiteral("Opis")).setValue(QStringLiteral("sierota"));
        shown = true;
        while (!deleting)
            std::this_thread::sleep_for(5ms);
        aboutToWrite = true;
        try {
            d.post();
        } catch (const DatabaseError&) {
            // Still in insert, so its user can cancel it.
            EXPECT_EQ(d.state(), Table::State::Insert);
            throw;
        }
    });
    while (!shown)
        std::this_thread::sleep_for(5ms);
    // This computer deletes the master; its transaction is still open when the other posts.
    conn.begin();
    ASSERT_TRUE(master->locate(QStringLiteral("NumerRec"), key));
    master->remove();
    deleting = true;
    other.waitUntilBlocked();
    conn.commit();
    const auto error = other.join();
    ASSERT_TRUE(error) << "the new row was written under a deleted master";
    EXPECT_TRUE(error->codes().contains(DatabaseError::MasterMissing)) << error->what();
    EXPECT_TRUE(error->message().startsWith(QStringLiteral("Nie można dodać rekordu do tabeli DETAIL")))
        << error->what();
    EXPECT_EQ(countRows(QStringLiteral("DETAIL"), QStringLiteral("NumerRec = %1").arg(line)), 0);
    EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 0);
    EXPECT_EQ(orphans(), 0);
}

TEST_P(ConcurrentWritesTest, ACascadeIsRefusedWhileAnotherComputerEditsARecordItWouldDelete)
{
    const qint64 row = addDetail(QStringLiteral("szczegół"));
    conn.exec(QStringLiteral("INSERT INTO LINE (NrDetail, Wartosc) VALUES (?, 1)"), {row});
    struct Case {
        const char* table;
        const char* field;
        QVariant value;
    };
    // A record with dependants of its own, and one at the bottom of the cascade.
    for (const Case& c :
         {Case{"DETAIL", "Opis", QStringLiteral("zmieniony")}, Case{"LINE", "Wartosc", 2.5}}) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        auto secondComputer = otherComputer();
        Table theirs(*secondComputer, table);
        theirs.open();
        ASSERT_GT(theirs.recordCount(), 0);
        const QVariant edited = theirs.field(QStringLiteral("NumerRec")).value();
        theirs.edit();
        theirs.field(QString::fromLatin1(c.field)).setValue(c.value);

        ASSERT_TRUE(master->locate(QStringLiteral("NumerRec"), key));
        if (!onServer()) {
            // SQLite keeps no record locks: the deletion goes, and the edit
            // is refused when posted, as after any deletion elsewhere.
            master->remove();
            try {
                theirs.post();
                ADD_FAILURE() << "the edit of a deleted record was posted";
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(e.codes().contains(DatabaseError::RecordDeleted)) << e.what();
            }
            EXPECT_EQ(orphans(), 0);
            return;
        }
        try {
            master->remove();
            ADD_FAILURE() << "a record in edit on another computer was deleted with its master";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.codes().contains(DatabaseError::RecordLocked)) << e.what();
            EXPECT_EQ(e.message(),
                      QStringLiteral("Rekord jest edytowany przez innego użytkownika (tabela %1, "
                                     "rekord %2). Spróbuj ponownie, gdy tamten zakończy edycję.")
                          .arg(table, edited.toString()));
        }
        // Nothing went, and the other computer's typing is kept.
        EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
        EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 1);
        EXPECT_EQ(countRows(QStringLiteral("LINE")), 1);
        EXPECT_NO_THROW(theirs.post());
        EXPECT_EQ(
            countRows(table,
                      QStringLiteral("%1 = '%2'").arg(QString::fromLatin1(c.field), c.value.toString())),
            1);
    }
}

TEST_P(ConcurrentWritesTest, AnEditBegunWhileItsRecordIsBeingDeletedFindsItGoneAndNothingIsTypedInVain)
{
    const qint64 row = addDetail(QStringLiteral("szczegół"));
    // The other computer shows the row, and begins its edit once this
    // computer's deletion of the master holds it.
    std::atomic<bool> shown{false}, deleting{false}, editBegun{false};
    OtherComputer other(*this, [&](Connection& c, std::atomic<bool>& aboutToWrite) {
        Table d(c, QStringLiteral("DETAIL"));
        d.open();
        ASSERT_TRUE(d.locate(QStringLiteral("NumerRec"), row));
        shown = true;
        while (!deleting)
            std::this_thread::sleep_for(5ms);
        aboutToWrite = true;
        d.edit();
        editBegun = true;
        d.field(QStringLiteral("Opis")).setValue(QStringLiteral("wpisane na próżno"));
        d.post();
    });
    while (!shown)
        std::this_thread::sleep_for(5ms);
    conn.begin();
    ASSERT_TRUE(master->locate(QStringLiteral("NumerRec"), key));
    master->remove();
    deleting = true;
    other.waitUntilBlocked();
    conn.commit();
    const auto error = other.join();
    ASSERT_TRUE(error) << "an edit of a deleted record was posted";
    EXPECT_TRUE(error->codes().contains(DatabaseError::RecordDeleted)) << error->what();
    EXPECT_TRUE(
        error->message().startsWith(QStringLiteral("Rekord został usunięty przez innego użytkownika")))
        << error->what();
    // On the server the edit waits for the deletion and never begins; SQLite
    // keeps no record locks, so there the post is what is refused.
    if (onServer()) {
        EXPECT_FALSE(editBegun);
    }
    EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 0);
    EXPECT_EQ(orphans(), 0);
}

TEST_P(ConcurrentWritesTest, TheRowsOfAQueryStayWhenOtherStatementsRunWhileTheyAreRead)
{
    for (int i = 0; i < 5; ++i)
        addDetail(QStringLiteral("wiersz %1").arg(i));
    // A loop over rows that runs another statement for each row.
    QSqlQuery rows = conn.exec(QStringLiteral("SELECT NumerRec FROM DETAIL ORDER BY NumerRec"));
    int read = 0;
    while (rows.next()) {
        QSqlQuery inner =
            conn.exec(QStringLiteral("SELECT count(*) FROM LINE WHERE NrDetail = ?"), {rows.value(0)});
        inner.next();
        ++read;
    }
    EXPECT_EQ(read, 5);
    // One query object used for a second query while the first still had rows.
    QSqlQuery q = conn.exec(QStringLiteral("SELECT Nazwa FROM MASTER"));
    ASSERT_TRUE(q.next());
    q = conn.exec(QStringLiteral("SELECT Opis FROM DETAIL ORDER BY NumerRec"));
    QStringList texts;
    while (q.next())
        texts << q.value(0).toString();
    EXPECT_EQ(texts.size(), 5) << texts.join(QLatin1Char('|')).toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrentWritesTest, tvx::test::kBothEngines, tvx::test::engineName);

#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// What a database file holds when a check opens it: the integrity check's
/// verdict and the number of clients, or an empty verdict when it cannot be opened.
struct State {
    QString integrity;
    qint64 clients = -1;
};

State stateOf(const QString& file)
{
    static int counter = 0;
    const QString name = QStringLiteral("sprawdzenie_%1").arg(++counter);
    State s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Read-write, so that a journal left by a kill is rolled back as the program would.
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                s.integrity = q.value(0).toString();
            if (q.exec(QStringLiteral("SELECT count(*) FROM KLIENT")) && q.next())
                s.clients = q.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return s;
}

/// Runs tervenix-cli and kills it after `killAfterMs` (never when negative);
/// returns how long it ran.
qint64 runCli(const QStringList& args, int killAfterMs)
{
    QProcess cli;
    QElapsedTimer timer;
    timer.start();
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), args);
    if (killAfterMs >= 0 && !cli.waitForFinished(killAfterMs))
        cli.kill();
    cli.waitForFinished(60000);
    return timer.elapsed();
}

/// A home whose database is large enough for an archive or a restore to be
/// caught in the middle, and an archive folder.
class ArchiveKillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        auto& c = module.connection();
        tvx::data::Transaction tx(c);
        c.exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) WITH RECURSIVE n(i) AS "
                              "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) SELECT 'Klient ' || i, "
                              "'Przedsiębiorstwo Produkcyjno-Handlowe numer ' || i || ' Spółka z o.o.', "
                              "'ul. Przemysłowa ' || i || ', 40-001 Katowice' FROM n"));
        tx.commit();
        live = QDir(home.path()).filePath(QStringLiteral("Dane/Tervenix.sqlite"));
    }

    qint64 clients() { return stateOf(live).clients; }
    void addClient()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dopisanie"));
        db.setDatabaseName(live);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona) VALUES ('Stan B')"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dopisanie"));
    }

    tvx::test::TempHome home;
    QTemporaryDir folder;
    QString live;
};

TEST_F(ArchiveKillTest, AKillAtAnyMomentLeavesTheOldOrTheNewDatabaseWholeAndNoHalfArchive)
{
    const QStringList archive{QStringLiteral("archive"), QStringLiteral("--home"), home.path(), QStringLiteral("--to"),
                              folder.path()};
    const QStringList restore{QStringLiteral("restore"), QStringLiteral("--home"), home.path(),
                              QStringLiteral("--from"), folder.path(), QStringLiteral("--yes")};
    const QString archived = QDir(folder.path()).filePath(QStringLiteral("Tervenix.sqlite"));

    // A whole run of each sets how late a kill may come.
    const qint64 stateA = clients();
    const qint64 archiveTime = runCli(archive, -1);
    ASSERT_EQ(stateOf(archived).clients, stateA);
    addClient();
    const qint64 stateB = clients();
    ASSERT_EQ(stateB, stateA + 1);
    const qint64 restoreTime = runCli(restore, -1);
    ASSERT_EQ(clients(), stateA);

    QRandomGenerator random(20261213);
    int killed = 0;
    for (int round = 0; round < 40; ++round) {
        const bool restoring = round % 2 == 1;
        if (clients() == stateA)
            addClient(); // so that a restore has something to replace and an archive something new
        const qint64 whole = restoring ? restoreTime : archiveTime;
        const int delay = int(random.bounded(qint64(whole * 11 / 10) + 1));
        const qint64 ran = runCli(restoring ? restore : archive, delay);
        if (ran < whole)
            ++killed;

        const State liveState = stateOf(live);
        EXPECT_EQ(liveState.integrity, QStringLiteral("ok")) << "round " << round;
        EXPECT_TRUE(liveState.clients == stateA || liveState.clients == stateB)
            << "round " << round << ": " << liveState.clients;
        const State archiveState = stateOf(archived);
        EXPECT_EQ(archiveState.integrity, QStringLiteral("ok")) << "round " << round;
        EXPECT_TRUE(archiveState.clients == stateA || archiveState.clients == stateB)
            << "round " << round << ": " << archiveState.clients;
    }
    EXPECT_GE(killed, 30);
}

} // namespace

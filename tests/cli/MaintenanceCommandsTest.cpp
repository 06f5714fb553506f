// archive and restore as a script runs them: what they say, what they leave
// and the status they end with.
#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "support/TempHome.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CliRun {
    int status = -1;
    QString err;
};

CliRun runCli(const QStringList& args)
{
    QProcess cli;
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), args);
    CliRun r;
    if (!cli.waitForFinished(120000))
        return r;
    r.status = cli.exitCode();
    r.err = QString::fromUtf8(cli.readAllStandardError());
    return r;
}

class MaintenanceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::app::registerModules(*module);
        module->connectLocal();
    }
    void TearDown() override { module.reset(); }

    QVariant value(const QString& sql)
    {
        QSqlQuery q = module->connection().exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    CliRun archive()
    {
        return runCli({QStringLiteral("archive"), QStringLiteral("--home"), home.path(),
                       QStringLiteral("--to"), folder.path()});
    }

    tvx::test::TempHome home;
    QTemporaryDir folder;
    std::unique_ptr<tvx::db::DatabaseModule> module;
};

TEST_F(MaintenanceCommandsTest, AnArchiveWhoseDateCannotBeRecordedIsStillMadeAndSaidSo)
{
    // The settings record cannot be written (as in a database another
    // program holds read-only); the copy itself needs no write.
    module->connection().exec(QStringLiteral("UPDATE USTAWIENIA SET ArchiwizujData = NULL"));
    module->connection().exec(QStringLiteral("CREATE TRIGGER tylko_odczyt BEFORE UPDATE ON USTAWIENIA BEGIN "
                                             "SELECT RAISE(ABORT, 'zapis zablokowany'); END"));
    const CliRun run = archive();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Baza danych została skopiowana do")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Uwaga: Kopia jest zapisana, ale nie udało się zapisać daty "
                                                "archiwizacji")))
        << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Tervenix.sqlite"))));
    EXPECT_TRUE(value(QStringLiteral("SELECT ArchiwizujData FROM USTAWIENIA")).isNull());

    // Recorded normally, there is no notice.
    module->connection().exec(QStringLiteral("DROP TRIGGER tylko_odczyt"));
    const CliRun again = archive();
    EXPECT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_FALSE(again.err.contains(QStringLiteral("Uwaga"))) << again.err.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT ArchiwizujData FROM USTAWIENIA")).toString(),
              QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(MaintenanceCommandsTest, AnArchiveLackingAMeasurementTableIsRefusedByNameAndTheDatabaseKeepsIt)
{
    ASSERT_EQ(archive().status, 0);
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Tervenix.sqlite"));
    {
        tvx::data::Connection copy(QStringLiteral("uszkodzona"));
        copy.open(file, false, false, true);
        copy.exec(QStringLiteral("DROP TABLE HALZLEC"));
    }
    const qint64 positions = value(QStringLiteral("SELECT count(*) FROM HALZLEC")).toLongLong();
    ASSERT_GT(positions, 0);
    module.reset(); // restore needs the database to itself

    const CliRun run = runCli({QStringLiteral("restore"), QStringLiteral("--home"), home.path(),
                               QStringLiteral("--from"), folder.path(), QStringLiteral("--yes")});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("brakuje w niej tabela HALZLEC"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Kopia została przywrócona"))) << run.err.toStdString();

    SetUp();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM HALZLEC")).toLongLong(), positions);
}

} // namespace

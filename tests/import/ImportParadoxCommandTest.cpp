#include "ImportTestSupport.h"
#include "LaboratoryTables.h"

#include "platform/system/AppSettings.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& args)
{
    QProcess cli;
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), args);
    CliRun run;
    if (!cli.waitForFinished(120000))
        return run;
    run.status = cli.exitCode();
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

TEST(ImportParadoxCommandTest, ImportedOrdersWorkAsOrdersEnteredInTheProgram)
{
    tvx::test::TempHome home;
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    const CliRun run = runCli({QStringLiteral("import-paradox"), QStringLiteral("--from"), tables.path(),
                               QStringLiteral("--home"), home.path()});
    ASSERT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("KLIENT.DB -> KLIENT: odczytano wierszy: 2, zaimportowano: 2")))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("zlecenie.db -> ZLECENIE: odczytano wierszy: 3, zaimportowano: 3")))
        << run.out.toStdString();

    // The program opens the imported database as its own: no sample rows
    // are added, the master-detail chain holds, and new records go on.
    tvx::settings() = tvx::AppSettings{};
    tvx::db::DatabaseModule module;
    tvx::app::registerModules(module);
    module.connectLocal();
    EXPECT_EQ(tvx::test::rowCount(module.connection(), QStringLiteral("KLIENT")), 2);
    EXPECT_EQ(tvx::test::rowCount(module.connection(), QStringLiteral("USTAWIENIA")), 1);
    ASSERT_TRUE(module.clients().locate(QStringLiteral("NumerRec"), 7));
    EXPECT_EQ(module.clients().field(QStringLiteral("NazwaSkrocona")).asString(),
              QStringLiteral("Zakład Łódź-Śródmieście"));
    EXPECT_EQ(module.orders().recordCount(), 2);
    ASSERT_TRUE(module.orders().locate(QStringLiteral("NumerRec"), 3));
    EXPECT_EQ(module.orders().field(QStringLiteral("Uwagi")).asString(), tvx::test::longOrderRemark());
    EXPECT_EQ(module.orders().field(QStringLiteral("DataPrzyjecia")).asDate(), QDate(2024, 2, 1));
    EXPECT_EQ(module.scopeLines().recordCount(), 1);
    EXPECT_EQ(module.scopeLines().field(QStringLiteral("NumerRec")).asInteger(), 21);

    module.clients().append();
    module.clients().field(QStringLiteral("NazwaSkrocona")).setValue(QStringLiteral("Nowy klient"));
    module.clients().field(QStringLiteral("Adres")).setValue(QStringLiteral("ul. Nowa 1"));
    module.clients().post();
    EXPECT_EQ(module.clients().field(QStringLiteral("NumerRec")).asInteger(), 21);
}

TEST(ImportParadoxCommandTest, AHomeWhoseDatabaseHoldsDataIsRefusedUntouched)
{
    tvx::test::TempHome home;
    qint64 clients = 0;
    {
        tvx::settings() = tvx::AppSettings{};
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal(); // a fresh database with the sample data
        clients = tvx::test::rowCount(module.connection(), QStringLiteral("KLIENT"));
        ASSERT_GT(clients, 0);
    }
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    const CliRun run = runCli({QStringLiteral("import-paradox"), QStringLiteral("--from"), tables.path(),
                               QStringLiteral("--home"), home.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("zawiera już dane"))) << run.err.toStdString();
    tvx::data::Connection c(QStringLiteral("Check"));
    c.open(home.file(QStringLiteral("Dane/Tervenix.sqlite")), true, false);
    EXPECT_EQ(tvx::test::rowCount(c, QStringLiteral("KLIENT")), clients);
}

TEST(ImportParadoxCommandTest, ARefusedImportLeavesNoNewDatabaseAndSaysWhy)
{
    tvx::test::TempHome home;
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    ASSERT_TRUE(QFile::remove(QDir(tables.path()).filePath(QStringLiteral("zlecenie.MB"))));
    const CliRun run = runCli({QStringLiteral("import-paradox"), QStringLiteral("--from"), tables.path(),
                               QStringLiteral("--home"), home.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("zlecenie.MB"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Baza danych nie została zmieniona.")))
        << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Dane/Tervenix.sqlite"))));
    // Nor its lock file, nor the data folder the command would have made for it.
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Dane/Tervenix.sqlite.uzytkownicy"))));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("Dane"))));
}

TEST(ImportParadoxCommandTest, AnImportWithOmissionsEndsWithItsOwnStatus)
{
    tvx::test::TempHome home;
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    QFile::copy(QDir(tables.path()).filePath(QStringLiteral("KLIENT.DB")),
                QDir(tables.path()).filePath(QStringLiteral("STARE.DB")));
    const CliRun run = runCli({QStringLiteral("import-paradox"), QStringLiteral("--from"), tables.path(),
                               QStringLiteral("--home"), home.path()});
    EXPECT_EQ(run.status, 3) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("STARE.DB: nieznana tabela"))) << run.out.toStdString();
}

} // namespace

/*
 * Runs the copy-database command from a home holding the program's sample data into an empty
 * target directory. SetUp opens that home through DatabaseModule with the modules registered and
 * counts the KLIENT rows, which the first copy must report. The tests cover a successful copy, a
 * second copy refused without touching the target, and a copy made to fail by a bad NrKlienta that
 * leaves no database behind. They also check the exit codes for wrong arguments and for the same
 * home given twice.
 */
#include "CliProcess.h"

#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tvx::test::CliRun;
using tvx::test::runCli;

// Path of the SQLite file inside a home; its absence in the target shows that nothing was created.
QString databaseOf(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("Dane/Tervenix.sqlite"));
}

/// A home with the program's sample data, and empty homes to copy into.
class CopyDatabaseCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Global settings go back to defaults before the module connects.
        tvx::settings() = tvx::AppSettings{};
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        QSqlQuery q = module.connection().exec(QStringLiteral("SELECT count(*) FROM KLIENT"));
        ASSERT_TRUE(q.next());
        // The count is kept to check the KLIENT line the copy prints.
        clients = q.value(0).toLongLong();
        ASSERT_GT(clients, 0);
    }

    tvx::test::TempHome home;
    QTemporaryDir target;
    qint64 clients = 0;
};

TEST_F(CopyDatabaseCommandTest, CopiesIntoANewHomeOnceAndRefusesAFullTarget)
{
    const CliRun first = runCli({QStringLiteral("copy-database"), QStringLiteral("--from"), home.path(),
                                 QStringLiteral("--to"), target.path()});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // Stdout carries a line of KLIENT, a tab and the row count; stderr carries the Skopiowano
    // summary.
    EXPECT_TRUE(first.outText().contains(QStringLiteral("KLIENT\t%1\n").arg(clients))) << first.outText().toStdString();
    EXPECT_TRUE(first.err.contains(QStringLiteral("Skopiowano"))) << first.err.toStdString();
    ASSERT_TRUE(QFile::exists(databaseOf(target.path())));
    const qint64 size = QFileInfo(databaseOf(target.path())).size();

    const CliRun second = runCli({QStringLiteral("copy-database"), QStringLiteral("--from"), home.path(),
                                  QStringLiteral("--to"), target.path()});
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.err.contains(QStringLiteral("zawiera już dane"))) << second.err.toStdString();
    // The refused second copy leaves the target file at the same size.
    EXPECT_EQ(QFileInfo(databaseOf(target.path())).size(), size);
}

TEST_F(CopyDatabaseCommandTest, AFailedCopyLeavesNoNewDatabaseBehind)
{
    {
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        // Sets NrKlienta of the newest order to 'x' so the copy fails on that column; the module
        // goes out of scope before the program opens the database.
        module.connection().exec(QStringLiteral("UPDATE ZLECENIE SET NrKlienta = 'x' WHERE NumerRec = "
                                                "(SELECT max(NumerRec) FROM ZLECENIE)"));
    }
    const CliRun run = runCli({QStringLiteral("copy-database"), QStringLiteral("--from"), home.path(),
                               QStringLiteral("--to"), target.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("NrKlienta"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(databaseOf(target.path())));
}

TEST_F(CopyDatabaseCommandTest, WrongArgumentsAndTheSameHomeAreRefused)
{
    struct Case {
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {{QStringLiteral("--from"), home.path()}, 2},
        {{QStringLiteral("--to"), target.path()}, 2},
        {{QStringLiteral("--from"), home.path(), QStringLiteral("--to"), target.path(), QStringLiteral("x")}, 2},
        {{QStringLiteral("--from"), home.path(), QStringLiteral("--to"), home.path() + QStringLiteral("/.")}, 1},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(QStringList{QStringLiteral("copy-database")} + c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(databaseOf(target.path())));
}

} // namespace

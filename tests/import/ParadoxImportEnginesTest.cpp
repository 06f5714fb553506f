#include "ImportTestSupport.h"
#include "LaboratoryTables.h"

#include "db/DbFixture.h"
#include "import/ParadoxImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using ParadoxImportEnginesTest = tvx::test::DbFixture;

/// On SQLite and on PostgreSQL alike the import fills an empty database and
/// its key counters (sequences on the server) go on after the imported keys.
TEST_P(ParadoxImportEnginesTest, KeysTextAndCountersSurviveOnBothEngines)
{
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    tvx::app::registerModules(*module);
    module->connectEmptyTarget(tvx::settings(), tvx::db::EmptyTargetFor::Import);
    auto& c = module->connection();
    const tvx::import::ImportReport report =
        tvx::import::importParadox(tables.path(), c, module->schema(), module->links());
    ASSERT_FALSE(report.refused) << report.refusal.toStdString();
    EXPECT_TRUE(report.complete()) << report.lines().join('\n').toStdString();

    QSqlQuery q = c.exec(QStringLiteral("SELECT NazwaPelna FROM KLIENT WHERE NumerRec = 7"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Przedsiębiorstwo „Źródło” Żółć sp. z o.o."));
    q = c.exec(QStringLiteral("SELECT Uwagi FROM ZLECENIE WHERE NumerRec = 3"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), tvx::test::longOrderRemark());
    q.finish();
    EXPECT_EQ(
        insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Nowy', 'ul. Nowa')"), {}),
        21);
    EXPECT_EQ(insert(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, NrSwiadectwa) VALUES (2, 'X')"), {}),
              53);

    // The database now holds data: a second import is refused and changes nothing.
    const tvx::import::ImportReport again =
        tvx::import::importParadox(tables.path(), c, module->schema(), module->links());
    EXPECT_TRUE(again.refused);
    EXPECT_TRUE(again.refusal.contains(QStringLiteral("zawiera już dane"))) << again.refusal.toStdString();
    EXPECT_EQ(count(QStringLiteral("KLIENT")), 3);
}

/// A refused import leaves nothing behind, not even empty tables: on the
/// server the tables are made in the import's one transaction.
TEST_P(ParadoxImportEnginesTest, ARefusedImportLeavesNoTableBehind)
{
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    ASSERT_TRUE(QFile::remove(QDir(tables.path()).filePath(QStringLiteral("zlecenie.MB"))));
    tvx::app::registerModules(*module);
    module->connectEmptyTarget(tvx::settings(), tvx::db::EmptyTargetFor::Import);
    auto& c = module->connection();
    const tvx::import::ImportReport report =
        tvx::import::importParadox(tables.path(), c, module->schema(), module->links());
    ASSERT_TRUE(report.refused);
    QSqlQuery q = c.exec(c.dialect().tableNamesSql());
    QStringList left;
    while (q.next())
        left << q.value(0).toString();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ParadoxImportEnginesTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace

#include "DbFixture.h"

#include "db/DatabaseCopy.h"

#include <QDir>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using tvx::data::Connection;
using tvx::data::DatabaseError;
using tvx::data::Engine;
using tvx::db::DatabaseModule;

/// Every stored value of every table, row by row in row order, as text
/// (numbers as they read back), with the row version.
QStringList contents(Connection& c)
{
    QStringList lines;
    for (const tvx::data::TableDef& t : c.schema().tables()) {
        QSqlQuery q = c.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t.name()));
        while (q.next()) {
            QStringList values{t.name()};
            for (const tvx::data::FieldDef& f : t.fields()) {
                if (!f.isStored())
                    continue;
                const QVariant v = q.record().value(f.name); // names match ignoring case
                values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            values << q.record().value(QStringLiteral("tvx_wersja")).toString();
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

/// A local database with the sample rows, a deleted client (its number must
/// never come back), an edited one (its version is 1) and Polish letters.
class DatabaseCopyTest : public tvx::test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        tvx::AppSettings local;
        source.connectAtStart(local, ui);
        ASSERT_FALSE(source.connection().dialect().isPostgres());
        Connection& c = source.connection();
        deleted = c.insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Usunięty', 'ul. Łąkowa 3')"))
                      .toLongLong();
        c.exec(QStringLiteral("DELETE FROM KLIENT WHERE NumerRec = ?"), {deleted});
        c.exec(QStringLiteral("UPDATE KLIENT SET Adres = 'ul. Źródlana 5, 00-950 Gdańsk' WHERE NumerRec = "
                              "(SELECT min(NumerRec) FROM KLIENT)"));
        // More rows than one INSERT of the copy carries.
        c.exec(QStringLiteral("INSERT INTO O_SPOSOBZGLOSZENIA (SposobZgloszenia) WITH RECURSIVE n(i) AS "
                              "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) SELECT 'Sposób ' || i FROM n"));
    }

    /// The target: a database of the test's engine (a new file, or an empty
    /// schema on the server), opened as the copy opens it.
    tvx::AppSettings targetSettings()
    {
        tvx::AppSettings s;
        if (onServer())
            s.useAlias = true;
        else {
            s.network = true;
            s.databaseDirectory = targetDir.path();
        }
        return s;
    }

    DatabaseModule source{QStringLiteral("Zrodlo")};
    QTemporaryDir targetDir;
    qint64 deleted = 0;
};

TEST_P(DatabaseCopyTest, EveryRowArrivesWithItsKeyVersionAndValuesAndCountersGoOn)
{
    module->connectEmptyTarget(targetSettings());
    ASSERT_EQ(module->connection().dialect().isPostgres(), onServer());
    QStringList progress;
    const auto copied = tvx::db::copyDatabase(source.connection(), module->connection(), module->schema(),
                                              [&](const QString& table, int, int) { progress << table; });
    EXPECT_EQ(qsizetype(copied.size()), module->schema().tables().size());
    EXPECT_EQ(progress.size(), module->schema().tables().size());

    const QStringList original = contents(source.connection());
    ASSERT_GT(original.size(), 20);
    EXPECT_EQ(contents(module->connection()), original);
    EXPECT_TRUE(original.filter(QStringLiteral("ul. Źródlana 5, 00-950 Gdańsk")).size() == 1);

    // The deleted client's number is never handed out again, here or in a copy made back.
    const qint64 next = makeClient(QStringLiteral("Nowy po kopii"));
    EXPECT_GT(next, deleted);

    DatabaseModule back(QStringLiteral("Powrot"));
    QTemporaryDir backDir;
    tvx::AppSettings backSettings;
    backSettings.network = true;
    backSettings.databaseDirectory = backDir.path();
    back.connectEmptyTarget(backSettings);
    tvx::db::copyDatabase(module->connection(), back.connection(), back.schema());
    EXPECT_EQ(contents(back.connection()), contents(module->connection()));
    const qint64 afterBack =
        back.connection().insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona) VALUES ('Jeszcze jeden')")).toLongLong();
    EXPECT_GT(afterBack, next);
    // A table without a key numbers a new row after its copied ones.
    QSqlQuery last = module->connection().exec(QStringLiteral("SELECT max(rowid) FROM O_SPOSOBZGLOSZENIA"));
    ASSERT_TRUE(last.next());
    const qint64 lastCopied = last.value(0).toLongLong();
    ASSERT_GT(lastCopied, 0);
    EXPECT_GT(module->connection()
                  .insert(QStringLiteral("INSERT INTO O_SPOSOBZGLOSZENIA (SposobZgloszenia) VALUES ('Faks')"))
                  .toLongLong(),
              lastCopied);
}

TEST_P(DatabaseCopyTest, ATargetThatHoldsDataIsRefusedUntouched)
{
    module->connectEmptyTarget(targetSettings());
    tvx::db::copyDatabase(source.connection(), module->connection(), module->schema());
    const QStringList before = contents(module->connection());
    module->connection().close();

    DatabaseModule again(QStringLiteral("Ponownie"));
    try {
        again.connectEmptyTarget(targetSettings());
        FAIL() << "a database with rows was taken as the target";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("zawiera już dane"))) << e.message().toStdString();
    }
    Connection check(QStringLiteral("Sprawdzenie"));
    check.setSchema(std::make_shared<tvx::data::Schema>(module->schema()));
    if (onServer())
        check.openServer(server->location());
    else
        check.open(QDir(targetDir.path()).filePath(QStringLiteral("Tervenix.sqlite")), true, false);
    EXPECT_EQ(contents(check), before);
}

TEST_P(DatabaseCopyTest, AValueThatDoesNotFitItsFieldStopsTheCopyAndTheTargetStaysEmpty)
{
    // SQLite keeps whatever text is put into a number column.
    source.connection().exec(QStringLiteral("UPDATE ZLECENIE SET NrKlienta = 'abc' WHERE NumerRec = "
                                            "(SELECT max(NumerRec) FROM ZLECENIE)"));
    module->connectEmptyTarget(targetSettings());
    try {
        tvx::db::copyDatabase(source.connection(), module->connection(), module->schema());
        FAIL() << "the copy took a text into a number field";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ZLECENIE"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("NrKlienta"))) << e.message().toStdString();
    }
    EXPECT_FALSE(tvx::db::holdsData(module->connection(), module->schema()));
    // Both transactions ended: once the value is mended the copy goes through.
    source.connection().exec(QStringLiteral("UPDATE ZLECENIE SET NrKlienta = 1 WHERE NrKlienta = 'abc'"));
    tvx::db::copyDatabase(source.connection(), module->connection(), module->schema());
    EXPECT_EQ(contents(module->connection()), contents(source.connection()));
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseCopyTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace

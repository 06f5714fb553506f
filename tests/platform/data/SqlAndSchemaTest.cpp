#include "DataFixture.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/PolishText.h"

#include <QSqlRecord>

using tvx::data::Connection;
using tvx::data::Schema;
using tvx::data::TableDef;

using SqlTest = tvx::test::DataFixture;

namespace {
QString scalar(Connection& c, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery q = c.exec(sql, params);
    return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
}
} // namespace

TEST_F(SqlTest, UpperLowerAndLikeFoldPolishLetters)
{
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT upper(?)"), {QStringLiteral("żółć gęślą")}),
              QStringLiteral("ŻÓŁĆ GĘŚLĄ"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT lower(?)"), {QStringLiteral("ŹDŹBŁO")}),
              QStringLiteral("źdźbło"));
    conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES ('Żuraw'), ('zuraw'), ('Łódź')"));
    EXPECT_EQ(
        scalar(conn, QStringLiteral("SELECT count(*) FROM KAT WHERE Nazwa LIKE ?"), {QStringLiteral("ż%")}),
        QStringLiteral("1"));
    EXPECT_EQ(
        scalar(conn, QStringLiteral("SELECT count(*) FROM KAT WHERE Nazwa LIKE ?"), {QStringLiteral("%ÓDŹ")}),
        QStringLiteral("1"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT count(*) FROM KAT WHERE Nazwa LIKE ?"),
                     {QStringLiteral("_uraw")}),
              QStringLiteral("2"));
}

TEST_F(SqlTest, PolishCollationSortsInAlphabetOrder)
{
    for (const char* w :
         {"żaba", "zebra", "Ćma", "cebula", "ąb", "azot", "łąka", "lis", "źrebię", "Ósemka", "oko"})
        conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES (?)"), {QString::fromUtf8(w)});
    QSqlQuery q = conn.exec(QStringLiteral("SELECT Nazwa FROM KAT ORDER BY Nazwa COLLATE POLISH"));
    QStringList order;
    while (q.next())
        order << q.value(0).toString();
    EXPECT_EQ(order.join(' '), QStringLiteral("azot ąb cebula Ćma lis łąka oko Ósemka zebra źrebię żaba"));
}

TEST(PolishText, LikeHonoursEscapeAndAnchors)
{
    using tvx::data::polish::like;
    EXPECT_TRUE(like(QStringLiteral("100%"), QStringLiteral("100!%"), u'!'));
    EXPECT_FALSE(like(QStringLiteral("1000"), QStringLiteral("100!%"), u'!'));
    EXPECT_FALSE(like(QStringLiteral("abc"), QStringLiteral("ab")));
    EXPECT_TRUE(like(QStringLiteral("ĄBC"), QStringLiteral("ąb%")));
    EXPECT_FALSE(like(QStringLiteral("abc"), QStringLiteral("ąb%")));
}

TEST_F(SqlTest, NestedTransactionRollsBackOnlyItsOwnWork)
{
    conn.begin();
    conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES ('outer')"));
    {
        tvx::data::Transaction inner(conn);
        conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES ('inner')"));
    } // not committed: rolled back
    conn.commit();
    EXPECT_EQ(countRows(QStringLiteral("KAT")), 1);
    EXPECT_EQ(conn.transactionDepth(), 0);
}

TEST_F(SqlTest, OlderDatabaseGainsNewTablesColumnsAndIndexesKeepingRows)
{
    conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES ('stary')"));
    conn.close();

    // A newer build declares one more column, one more index and one more table.
    auto newer = std::make_shared<Schema>(conn.schema());
    TableDef kat = *newer->table(QStringLiteral("KAT"));
    kat.number(QStringLiteral("Waga"));
    kat.addIndex(QStringLiteral("Nazwa"), {QStringLiteral("Nazwa")});
    newer->add(kat);
    TableDef extra(QStringLiteral("NOWA"));
    extra.autoInc();
    extra.text(QStringLiteral("Opis"), 20);
    newer->add(extra);

    conn.setSchema(newer);
    conn.open(QDir(home.path()).filePath(QStringLiteral("test.sqlite")));
    QSqlDatabase db = conn.database();
    newer->apply(db);

    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT Nazwa FROM KAT")), QStringLiteral("stary"));
    EXPECT_EQ(
        scalar(conn, QStringLiteral("SELECT count(*) FROM pragma_table_info('KAT') WHERE name = 'Waga'")),
        QStringLiteral("1"));
    EXPECT_EQ(
        scalar(conn, QStringLiteral(
                         "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'KAT_Nazwa'")),
        QStringLiteral("1"));
    tvx::data::Table nowa(conn, QStringLiteral("NOWA"));
    nowa.open();
    EXPECT_TRUE(nowa.isEmpty());
    // Applying the same schema again is a no-op.
    newer->apply(db);
    EXPECT_EQ(countRows(QStringLiteral("KAT")), 1);
}

TEST(ConnectionTest, MissingFileIsAnErrorWhenItMayNotBeCreated)
{
    tvx::test::TempHome home;
    Connection c(QStringLiteral("missing"));
    EXPECT_THROW(c.open(QDir(home.path()).filePath(QStringLiteral("brak/x.sqlite")), false, true),
                 tvx::data::DatabaseError);
    EXPECT_THROW(c.open(QDir(home.path()).filePath(QStringLiteral("x.sqlite")), false, false),
                 tvx::data::DatabaseError);
    EXPECT_FALSE(c.isOpen());
}

#include "DataFixture.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/PolishText.h"

#include <QElapsedTimer>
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

TEST_P(SqlTest, UpperLowerAndLikeFoldPolishLetters)
{
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT upper(?)"), {QStringLiteral("żółć gęślą")}),
              QStringLiteral("ŻÓŁĆ GĘŚLĄ"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT lower(?)"), {QStringLiteral("ŹDŹBŁO")}),
              QStringLiteral("źdźbło"));
    conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES ('Żuraw'), ('zuraw'), ('Łódź')"));
    const QString like = QStringLiteral("SELECT count(*) FROM KAT WHERE ") +
                         conn.dialect().likeIgnoringCase(QStringLiteral("Nazwa"));
    using tvx::data::SqlDialect;
    EXPECT_EQ(scalar(conn, like, {SqlDialect::likePattern(QStringLiteral("ż%"))}), QStringLiteral("1"));
    EXPECT_EQ(scalar(conn, like, {SqlDialect::likePattern(QStringLiteral("%ÓDŹ"))}), QStringLiteral("1"));
    EXPECT_EQ(scalar(conn, like, {SqlDialect::likePattern(QStringLiteral("_uraw"))}), QStringLiteral("2"));
    EXPECT_EQ(scalar(conn, like, {SqlDialect::likePattern(QStringLiteral("%Ą%"))}), QStringLiteral("0"));
}

TEST_P(SqlTest, PolishCollationSortsInAlphabetOrder)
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

TEST(PolishText, LikeTakesTimeLinearInTheTextWhateverThePattern)
{
    using tvx::data::polish::like;
    const QString name64 = QString(63, u'a') + u'c'; // a 64-letter name
    const QString manyA = QString(4000, u'a');
    struct Case {
        QString text, pattern;
        bool matches;
    };
    const QList<Case> cases{
        {name64, QStringLiteral("%a%a%a%a%a%a%a%a%a%b"), false},
        {name64, QStringLiteral("%a%a%a%a%a%a%a%a%a%c"), true},
        {name64, QStringLiteral("%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%b%"), false},
        {manyA, QStringLiteral("%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%b"), false},
        {manyA, QStringLiteral("%_%_%_%_%_%_%_%_%_%_%_%_%_%_%_%_%b"), false},
        {manyA + u'b', QStringLiteral("%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%a%b"), true},
        {manyA, QStringLiteral("%aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab%"), false},
        {QStringLiteral("Zakład Łódź"), QStringLiteral("%ŁÓ%ź"), true},
        {QStringLiteral("abcabd"), QStringLiteral("%ab_"), true},
        {QStringLiteral("abcabd"), QStringLiteral("a%c%d"), true},
        {QStringLiteral("abcabd"), QStringLiteral("a%c%c"), false},
        {QStringLiteral(""), QStringLiteral("%"), true},
        {QStringLiteral(""), QStringLiteral("_"), false},
        {QStringLiteral("ab"), QStringLiteral("a%%%b"), true},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(like(c.text, c.pattern), c.matches) << c.pattern.toStdString();
        // The backtracking match took over a minute on the first case.
        EXPECT_LT(timer.elapsed(), 200) << c.pattern.toStdString();
    }
}

TEST_P(SqlTest, LikeInSqlIsLinearForTheSearchOfALongName)
{
    const QString name64 = QString(64, u'a');
    conn.exec(QStringLiteral("INSERT INTO KAT (Nazwa) VALUES (?)"), {name64});
    QElapsedTimer timer;
    timer.start();
    const QString sql = QStringLiteral("SELECT count(*) FROM KAT WHERE ") +
                        conn.dialect().likeIgnoringCase(QStringLiteral("Nazwa"));
    EXPECT_EQ(scalar(conn, sql, {tvx::data::SqlDialect::containsPattern(QStringLiteral("a%a%a%a%a%a%a%a%a%b"))}),
              QStringLiteral("0"));
    EXPECT_EQ(scalar(conn, sql, {tvx::data::SqlDialect::containsPattern(QStringLiteral("A%A%A%a%a%a%a%a%a%A"))}),
              QStringLiteral("1"));
    EXPECT_LT(timer.elapsed(), 500);
}

TEST_P(SqlTest, NestedTransactionRollsBackOnlyItsOwnWork)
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

TEST_P(SqlTest, OlderDatabaseGainsNewTablesColumnsAndIndexesKeepingRows)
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
    openDatabase(conn);
    QSqlDatabase db = conn.database();
    newer->apply(db, conn.dialect());

    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT Nazwa FROM KAT")), QStringLiteral("stary"));
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT count(*) FROM (%1) AS c WHERE lower(c.%2) = 'waga'")
                               .arg(conn.dialect().columnNamesSql(QStringLiteral("KAT")),
                                    onServer() ? QStringLiteral("column_name") : QStringLiteral("name")),
                     {QStringLiteral("KAT")}),
              QStringLiteral("1"));
    const QString indexes = onServer() ? QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = "
                                                        "current_schema() AND indexname = 'kat_nazwa'")
                                       : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                                        "'index' AND lower(name) = 'kat_nazwa'");
    EXPECT_EQ(scalar(conn, indexes), QStringLiteral("1"));
    tvx::data::Table nowa(conn, QStringLiteral("NOWA"));
    nowa.open();
    EXPECT_TRUE(nowa.isEmpty());
    // Applying the same schema again is a no-op.
    newer->apply(db, conn.dialect());
    EXPECT_EQ(countRows(QStringLiteral("KAT")), 1);
}

TEST_P(SqlTest, ADatabaseIsCurrentOnlyWithEveryTableAndColumnOfItsSchema)
{
    struct Case {
        const char* what;
        QStringList change;
        bool current;
    };
    // Each case starts from the database the schema makes whole again.
    const Case cases[] = {
        {"intact", {}, true},
        {"a column dropped", {QStringLiteral("ALTER TABLE LINE DROP COLUMN Wartosc")}, false},
        {"a column of the first table dropped",
         {QStringLiteral("ALTER TABLE MASTER DROP COLUMN Adres")},
         false},
        {"a table dropped", {QStringLiteral("DROP TABLE KAT")}, false},
        {"a table become a view of its columns",
         {QStringLiteral("CREATE TABLE KAT_DANE AS SELECT * FROM KAT"), QStringLiteral("DROP TABLE KAT"),
          QStringLiteral("CREATE VIEW KAT AS SELECT * FROM KAT_DANE")},
         false},
    };
    QSqlDatabase db = conn.database();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        schema_->apply(db, conn.dialect());
        ASSERT_TRUE(schema_->isAppliedTo(db));
        for (const QString& sql : c.change)
            conn.exec(sql);
        EXPECT_EQ(schema_->isAppliedTo(db), c.current);
        EXPECT_EQ(schema_->missingIn(db).isEmpty(), c.current);
    }
}

TEST_P(SqlTest, DatabaseOfANewerProgramIsRefusedAndKeepsItsStamp)
{
    auto ours = std::make_shared<Schema>(conn.schema());
    ours->setVersion(3);
    QSqlDatabase db = conn.database();
    ours->apply(db, conn.dialect());
    ASSERT_EQ(Schema::storedVersion(db), 3);
    const QString fingerprint = scalar(conn, QStringLiteral("SELECT Wartosc FROM TVX_SCHEMA WHERE Klucz = 'fingerprint'"));

    // An older program declares one table less and knows version 2 only.
    auto older = std::make_shared<Schema>();
    for (const TableDef& t : ours->tables())
        if (t.name() != QStringLiteral("KAT"))
            older->add(t);
    TableDef extra(QStringLiteral("STARA"));
    extra.autoInc();
    older->add(extra);
    older->setVersion(2);
    try {
        older->apply(db, conn.dialect());
        FAIL() << "a newer database must be refused";
    } catch (const tvx::data::DatabaseError& e) {
        EXPECT_TRUE(e.codes().contains(tvx::data::DatabaseError::NewerSchema));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nowszej wersji programu"))) << e.what();
    }
    EXPECT_EQ(Schema::storedVersion(db), 3);
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT Wartosc FROM TVX_SCHEMA WHERE Klucz = 'fingerprint'")),
              fingerprint);
    EXPECT_EQ(scalar(conn, QStringLiteral("SELECT count(*) FROM (%1) AS t").arg(conn.dialect().tableNamesSql())),
              QString::number(ours->tables().size() + 1)); // and the bookkeeping table
    // The same or a newer program opens it.
    EXPECT_NO_THROW(ours->apply(db, conn.dialect()));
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

// Two tools in one process may both keep the default name: neither closing
// one that is not open nor opening a second may cut off the live one, whose
// prepared statements must still run.
TEST(ConnectionTest, ConnectionsOfOneNameLeaveEachOtherAlone)
{
    tvx::test::TempHome home;
    const QDir dir(home.path());
    Connection live(QStringLiteral("Wspólna"));
    live.open(dir.filePath(QStringLiteral("a.sqlite")));
    live.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    live.exec(QStringLiteral("INSERT INTO t VALUES (7)"));
    QSqlQuery kept = live.prepare(QStringLiteral("SELECT x FROM t WHERE x = ?"));

    Connection idle(QStringLiteral("Wspólna"));
    idle.close();
    EXPECT_TRUE(live.isOpen());
    EXPECT_FALSE(idle.isOpen());
    {
        Connection second(QStringLiteral("Wspólna"));
        second.open(dir.filePath(QStringLiteral("b.sqlite")));
        second.exec(QStringLiteral("CREATE TABLE u (y INTEGER)"));
        EXPECT_TRUE(live.isOpen());
        EXPECT_EQ(second.filePath(), dir.filePath(QStringLiteral("b.sqlite")));
        // Each works on its own file.
        EXPECT_THROW(live.exec(QStringLiteral("SELECT y FROM u")), tvx::data::DatabaseError);
        EXPECT_THROW(second.exec(QStringLiteral("SELECT x FROM t")), tvx::data::DatabaseError);
    }
    kept.addBindValue(7);
    live.exec(kept);
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(kept.value(0).toInt(), 7);
    kept.finish();
    live.close();
    EXPECT_FALSE(live.isOpen());
}

// A statement run again and again is prepared once per connection, and a
// connection opened anew (another file) prepares it afresh.
TEST(ConnectionTest, AKeptStatementIsPreparedOncePerOpenConnection)
{
    tvx::test::TempHome home;
    const QDir dir(home.path());
    Connection c(QStringLiteral("Wielokrotna"));
    int made = 0;
    const auto make = [&made] {
        ++made;
        return std::pair{QStringLiteral("SELECT x FROM t WHERE x > ?"), QStringList{QStringLiteral("x")}};
    };
    const auto countAbove = [&](int floor) {
        QSqlQuery& q = c.kept(QStringLiteral("powyżej"), make).query;
        q.bindValue(0, floor);
        c.exec(q);
        int n = 0;
        while (q.next())
            ++n;
        q.finish();
        return n;
    };
    for (const char* file : {"a.sqlite", "b.sqlite"}) {
        c.open(dir.filePath(QLatin1String(file)));
        c.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
        for (int x = 1; x <= (QByteArray(file) == "a.sqlite" ? 3 : 5); ++x)
            c.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {x});
        EXPECT_EQ(countAbove(0), QByteArray(file) == "a.sqlite" ? 3 : 5) << file;
        EXPECT_EQ(countAbove(2), QByteArray(file) == "a.sqlite" ? 1 : 3) << file;
        EXPECT_EQ(&c.kept(QStringLiteral("powyżej"), make), &c.kept(QStringLiteral("powyżej"), make));
        c.close();
    }
    EXPECT_EQ(made, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, SqlTest, tvx::test::kBothEngines, tvx::test::engineName);

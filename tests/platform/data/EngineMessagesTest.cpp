// What the engines report in their own words reaches the user as a Polish
// message saying what to do, with the code the program reacts to.
#include "DataFixture.h"

#include "platform/data/SqlErrors.h"

#include <QFile>
#include <QSqlError>

namespace {

using tvx::data::DatabaseError;

TEST(EngineMessagesTest, EachEngineFailureBecomesItsPolishMessage)
{
    struct Case {
        const char* native; ///< SQLite's result code or PostgreSQL's SQLSTATE
        const char* engineText;
        int code;
        const char* starts;
    };
    const Case cases[] = {
        {"5", "database is locked", DatabaseError::Busy, "Baza danych jest zajęta"},
        {"517", "database is locked", DatabaseError::Busy, "Baza danych jest zajęta"},
        {"6", "database table is locked", DatabaseError::Busy, "Baza danych jest zajęta"},
        {"55P03", "canceling statement due to lock timeout", DatabaseError::Busy, "Baza danych jest zajęta"},
        {"40P01", "deadlock detected", DatabaseError::Conflict, "Inny komputer w tej samej chwili"},
        {"40001", "could not serialize access", DatabaseError::Conflict, "Inny komputer w tej samej chwili"},
        {"13", "database or disk is full", DatabaseError::DiskFull, "Brak miejsca na dysku"},
        {"53100", "could not extend file", DatabaseError::DiskFull, "Brak miejsca na dysku"},
        {"26", "file is not a database", DatabaseError::NotADatabase, "Plik bazy danych nie jest bazą"},
        {"11", "database disk image is malformed", DatabaseError::NotADatabase,
         "Plik bazy danych nie jest bazą"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        const DatabaseError e =
            tvx::data::toDatabaseError(QSqlError(QString(), QString::fromLatin1(c.engineText),
                                                 QSqlError::StatementError, QString::fromLatin1(c.native)),
                                       QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_TRUE(e.codes().contains(c.code)) << e.what();
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.starts))) << e.what();
        EXPECT_FALSE(e.message().contains(QLatin1String(c.engineText))) << e.what();
        EXPECT_FALSE(e.message().contains(QLatin1String("BEGIN"))) << e.what();
    }
}

/// Failures of the SQLite file itself.
class SqliteFailureTest : public tvx::test::DataFixture {
protected:
    tvx::data::Engine engine() const override { return tvx::data::Engine::Sqlite; }
};

TEST_F(SqliteFailureTest, AFullDiskRefusesThePostWithItsMessageAndKeepsTheTypedValues)
{
    // A database that may not grow: SQLite then fails as on a full disk.
    QSqlQuery size = conn.exec(QStringLiteral("PRAGMA page_count"));
    ASSERT_TRUE(size.next());
    conn.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(size.value(0).toInt()));
    tvx::data::Table t(conn, QStringLiteral("MASTER"));
    t.open();
    try {
        for (int i = 0; i < 200; ++i) {
            t.append();
            t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Wiersz"));
            t.field(QStringLiteral("Adres")).setValue(QString(40, QLatin1Char('x')));
            t.post();
        }
        ADD_FAILURE() << "the database grew past its limit";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.codes().contains(DatabaseError::DiskFull)) << e.what();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Brak miejsca na dysku bazy danych"))) << e.what();
        EXPECT_EQ(t.state(), tvx::data::Table::State::Insert);
        EXPECT_EQ(t.field(QStringLiteral("Nazwa")).asString(), QStringLiteral("Wiersz"));
        t.cancel();
    }
}

TEST_F(SqliteFailureTest, AFileThatIsNoDatabaseIsNamedAndADeviceIsRefused)
{
    const QString junk = home.file(QStringLiteral("smieci.sqlite"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    struct Case {
        QString file;
        const char* says;
    };
    for (const Case& c : {Case{junk, "nie jest bazą danych programu Tervenix albo jest uszkodzony"},
                          Case{QStringLiteral("/dev/zero"), "nie jest plikiem bazy danych"}}) {
        SCOPED_TRACE(c.file.toStdString());
        tvx::data::Connection other(QStringLiteral("inny"));
        try {
            other.open(c.file, true, false);
            ADD_FAILURE() << "opened";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(c.file)) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.what();
            EXPECT_FALSE(e.message().contains(QLatin1String("file is not a database"))) << e.what();
        }
    }
}

} // namespace

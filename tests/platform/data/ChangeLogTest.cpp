/*
 * Tests the database change log on each engine the fixture is instantiated for. The schema
 * declares the log table, a kept table of issued documents, the tracked tables MASTER, DETAIL and
 * LINE with their parent links, and a keep rule for the log and for WYDANE. Each test writes
 * through a Connection or a Table, then reads the log back with log() (a WHERE fragment, ordered
 * by record number) and checks the kind, the old and new values, the operation, the person and the
 * computer. expectRefused runs statements a keep rule must reject. One test starts this same
 * executable as a child that changes a record in an open transaction and waits to be killed.
 */
#include "DataFixture.h"

#include "platform/data/ChangeLog.h"
#include "platform/data/RecordGuards.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

using tvx::data::ChangeLogPause;
using tvx::data::ChangeOperation;
using tvx::data::Connection;
using tvx::data::DatabaseError;
using tvx::data::Table;
namespace changelog = tvx::data::changelog;
namespace operations = tvx::data::operations;

namespace {

// The message of the keep rule on the log table, and the one expectRefused expects for every
// statement against the log.
const QString kLogMessage = QStringLiteral("Zapisów historii zmian nie można zmieniać ani usuwać.");

/// One line of the change log as the test reads it back.
struct Line {
    QString table;
    qint64 key = 0;
    // Kept as QVariant so that a null parent or value stays apart from an empty or zero one.
    QVariant parent;
    QString kind;
    QString field;
    QVariant oldValue;
    QVariant newValue;
    QString operation;
    QString person;
    QString computer;
    QString serverUser;
    QString time;
};

/// The test database with the change log following MASTER, its DETAIL rows
/// and their LINE rows, and a kept table of issued documents whose state alone may change.
class ChangeLogTest : public tvx::test::DataFixture {
protected:
    void declare(tvx::data::Schema& schema) override
    {
        schema.add(changelog::tableDef());
        tvx::data::TableDef issued(QStringLiteral("WYDANE"));
        issued.autoInc();
        issued.text(QStringLiteral("Numer"), 20);
        issued.text(QStringLiteral("Stan"), 20);
        schema.add(issued);
        // Each tracked child names its link field and its tracked parent; the log then keeps the
        // parent's key in Nadrzedny, as the cascade test checks.
        schema.changeLog().track(QStringLiteral("MASTER"));
        schema.changeLog().track(QStringLiteral("DETAIL"), QStringLiteral("NrMaster"),
                                 QStringLiteral("MASTER"));
        schema.changeLog().track(QStringLiteral("LINE"), QStringLiteral("NrDetail"),
                                 QStringLiteral("DETAIL"));
        // The log table has no updatable fields, so every update and delete on it is refused with
        // kLogMessage.
        schema.changeLog().keep(
            {QString::fromLatin1(changelog::kTable), {}, {QStringLiteral("Czas")}, kLogMessage});
        // WYDANE may change only in Stan; an update of Numer and any delete are refused with this
        // message.
        schema.changeLog().keep({QStringLiteral("WYDANE"),
                                 {QStringLiteral("Stan")},
                                 {QStringLiteral("Numer")},
                                 QStringLiteral("Wydanego dokumentu nie można zmienić.")});
    }

    // The where fragment is pasted into the SQL as it stands, with params bound to its
    // placeholders; the default "1 = 1" reads the whole log. Columns are read by position in
    // select order.
    QList<Line> log(const QString& where = QStringLiteral("1 = 1"), const QVariantList& params = {})
    {
        QList<Line> out;
        QSqlQuery q =
            conn.exec(QStringLiteral("SELECT Tabela, Klucz, Nadrzedny, Rodzaj, Pole, Stara, Nowa, Operacja, "
                                     "Osoba, Komputer, UzytkownikBazy, Czas FROM HISTORIAZMIAN WHERE ") +
                          where + QStringLiteral(" ORDER BY NumerRec"),
                      params);
        while (q.next()) {
            out << Line{q.value(0).toString(),
                        q.value(1).toLongLong(),
                        q.value(2),
                        q.value(3).toString(),
                        q.value(4).toString(),
                        q.value(5),
                        q.value(6),
                        q.value(7).toString(),
                        q.value(8).toString(),
                        q.value(9).toString(),
                        q.value(10).toString(),
                        q.value(11).toString()};
        }
        return out;
    }

    /// The line of `field` among `lines`; a default line when there is none.
    static Line lineOf(const QList<Line>& lines, const QString& field)
    {
        // The first line naming the field wins.
        for (const Line& l : lines)
            if (l.field == field)
                return l;
        return {};
    }

    /// Runs `statement`, expecting the database to refuse it with `message`.
    void expectRefused(const QString& statement, const QString& message)
    {
        // A statement that runs without throwing is a failure; a DatabaseError must carry the
        // Refused code and exactly the given message. Any other exception propagates and fails the
        // test.
        try {
            conn.exec(statement);
            ADD_FAILURE() << "accepted: " << statement.toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.codes().contains(DatabaseError::Refused)) << e.what();
            EXPECT_EQ(e.message(), message) << statement.toStdString();
        }
    }
};

TEST_P(ChangeLogTest, TypingAnInsertAChangeAndADeletionLogsEachWithItsOldAndNewValues)
{
    Table master(conn, QStringLiteral("MASTER"));
    master.open();
    master.append();
    master.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Huta"));
    master.field(QStringLiteral("Adres")).setValue(QStringLiteral("ul. Stalowa 1"));
    master.field(QStringLiteral("Kwota")).setValue(87.9);
    master.post();
    const qint64 key = master.field(QStringLiteral("NumerRec")).asInt64();

    const QList<Line> inserted = log();
    // Nazwa, Adres and Kwota plus the record's own line, which comes first with an empty field
    // name, make four lines.
    ASSERT_EQ(inserted.size(), 4) << "the record's line and one per filled field";
    EXPECT_EQ(inserted[0].field, QString());
    for (const Line& l : inserted) {
        EXPECT_EQ(l.table, QStringLiteral("MASTER"));
        EXPECT_EQ(l.key, key);
        EXPECT_EQ(l.kind, QString::fromUtf8(changelog::kInserted));
        EXPECT_TRUE(l.oldValue.isNull());
        EXPECT_EQ(l.operation, QString::fromUtf8(operations::kTyping));
        EXPECT_EQ(l.person, QString::fromUtf8(tvx::data::kSharedAccount));
        EXPECT_EQ(l.computer, tvx::data::computerName());
        // The time text must have millisecond precision in the form year-month-day
        // hours:minutes:seconds.mmm on both engines.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                        .match(l.time)
                        .hasMatch())
            << l.time.toStdString();
        // The server's own user is kept on PostgreSQL; SQLite has none.
        EXPECT_EQ(l.serverUser.isEmpty(), !onServer());
    }
    // The value 87.9 must read back as the text "87.9" on both engines, not as a longer
    // floating-point rendering.
    EXPECT_EQ(lineOf(inserted, QStringLiteral("Kwota")).newValue.toString(), QStringLiteral("87.9"));
    EXPECT_EQ(lineOf(inserted, QStringLiteral("Nazwa")).newValue.toString(), QStringLiteral("Huta"));

    master.edit();
    master.field(QStringLiteral("Kwota")).setValue(84.9);
    master.post();
    // Only update lines are read, so the insert's four lines do not count.
    const QList<Line> changed = log(QStringLiteral("Rodzaj = ?"), {QString::fromUtf8(changelog::kUpdated)});
    ASSERT_EQ(changed.size(), 1) << "only the field that changed";
    EXPECT_EQ(changed[0].field, QStringLiteral("Kwota"));
    EXPECT_EQ(changed[0].oldValue.toString(), QStringLiteral("87.9"));
    EXPECT_EQ(changed[0].newValue.toString(), QStringLiteral("84.9"));

    master.remove();
    const QList<Line> deleted = log(QStringLiteral("Rodzaj = ?"), {QString::fromUtf8(changelog::kDeleted)});
    // A deletion logs as many lines as the insertion did, with the old values filled and the new
    // values null.
    ASSERT_EQ(deleted.size(), 4);
    EXPECT_EQ(lineOf(deleted, QStringLiteral("Kwota")).oldValue.toString(), QStringLiteral("84.9"));
    EXPECT_TRUE(lineOf(deleted, QStringLiteral("Kwota")).newValue.isNull());
    EXPECT_EQ(lineOf(deleted, QStringLiteral("Adres")).oldValue.toString(), QStringLiteral("ul. Stalowa 1"));
}

TEST_P(ChangeLogTest, EachChangeNamesThePersonAndTheOperationThatMadeIt)
{
    Table master(conn, QStringLiteral("MASTER"));
    master.open();
    const qint64 key = addMaster(master, QStringLiteral("Huta"));
    // Every later log line on this connection carries this person and computer.
    conn.setChangePerson(QStringLiteral("Anna Nowak"), QStringLiteral("PC-7"));

    struct Case {
        const char* operation;
        const char* value;
    };
    // A write of the program's own code (the stored results of "Oblicz", an
    // import) inside its operation, then typing again once it is over.
    for (const Case& c :
         {Case{operations::kCalculate, "Obliczona"}, Case{operations::kImport, "Importowana"}}) {
        {
            // The operation holds only while this object is alive; the update inside it is logged
            // under its name.
            const ChangeOperation during(conn, QString::fromUtf8(c.operation));
            conn.exec(QStringLiteral("UPDATE MASTER SET Adres = ? WHERE NumerRec = ?"),
                      {QString::fromLatin1(c.value), key});
        }
        const QList<Line> lines = log(QStringLiteral("Nowa = ?"), {QString::fromLatin1(c.value)});
        ASSERT_EQ(lines.size(), 1) << c.value;
        EXPECT_EQ(lines[0].operation, QString::fromUtf8(c.operation));
        EXPECT_EQ(lines[0].person, QStringLiteral("Anna Nowak"));
        EXPECT_EQ(lines[0].computer, QStringLiteral("PC-7"));
    }
    // Outside any operation object a plain update is logged as typing.
    conn.exec(QStringLiteral("UPDATE MASTER SET Adres = 'Wpisana' WHERE NumerRec = ?"), {key});
    EXPECT_EQ(log(QStringLiteral("Nowa = 'Wpisana'"))[0].operation, QString::fromUtf8(operations::kTyping));

    // A paste fills the record being edited; the post that follows, whenever
    // it comes, is the paste's.
    master.edit();
    {
        // The paste object is gone before Kod is set and before post, yet both posted fields are
        // logged as paste: the operation attaches to the record being edited until its post.
        const ChangeOperation paste(conn, QString::fromUtf8(operations::kPaste));
        master.field(QStringLiteral("Adres")).setValue(QStringLiteral("Wklejona"));
    }
    master.field(QStringLiteral("Kod")).setValue(QStringLiteral("K1"));
    master.post();
    for (const Line& l : log(QStringLiteral("Nowa IN ('Wklejona', 'K1')")))
        EXPECT_EQ(l.operation, QString::fromUtf8(operations::kPaste)) << l.field.toStdString();
    // The next edit is typing again.
    master.edit();
    // After that post the record is no longer under the paste, so this edit is typing.
    master.field(QStringLiteral("Kod")).setValue(QStringLiteral("K2"));
    master.post();
    EXPECT_EQ(log(QStringLiteral("Nowa = 'K2'"))[0].operation, QString::fromUtf8(operations::kTyping));
}

TEST_P(ChangeLogTest, ACascadingDeletionLogsEveryDependantRowWithItsValuesAndItsMaster)
{
    // The connection's cascade list makes deleting MASTER delete its DETAIL rows and, through
    // them, their LINE rows.
    conn.cascades().addChild(QStringLiteral("MASTER"),
                             {QStringLiteral("DETAIL"), QStringLiteral("NrMaster")});
    conn.cascades().addChild(QStringLiteral("DETAIL"), {QStringLiteral("LINE"), QStringLiteral("NrDetail")});
    Table master(conn, QStringLiteral("MASTER"));
    master.open();
    const qint64 key = addMaster(master, QStringLiteral("Huta"));
    const qint64 detail =
        conn.insert(QStringLiteral("INSERT INTO DETAIL (NrMaster, Opis) VALUES (?, 'Stanowisko')"), {key})
            .toLongLong();
    const qint64 line =
        conn.insert(QStringLiteral("INSERT INTO LINE (NrDetail, Wartosc) VALUES (?, 91.25)"), {detail})
            .toLongLong();

    master.remove();
    const QString gone = QString::fromUtf8(changelog::kDeleted);
    const QList<Line> details = log(QStringLiteral("Tabela = 'DETAIL' AND Rodzaj = ?"), {gone});
    // Three deletion lines each for DETAIL, LINE and MASTER; the first line of each table is the
    // row's own and carries its parent's key.
    ASSERT_EQ(details.size(), 3);
    EXPECT_EQ(details[0].key, detail);
    EXPECT_EQ(details[0].parent.toLongLong(), key);
    EXPECT_EQ(lineOf(details, QStringLiteral("Opis")).oldValue.toString(), QStringLiteral("Stanowisko"));
    const QList<Line> lines = log(QStringLiteral("Tabela = 'LINE' AND Rodzaj = ?"), {gone});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].key, line);
    EXPECT_EQ(lines[0].parent.toLongLong(), detail);
    EXPECT_EQ(lineOf(lines, QStringLiteral("Wartosc")).oldValue.toString(), QStringLiteral("91.25"));
    EXPECT_EQ(log(QStringLiteral("Tabela = 'MASTER' AND Rodzaj = ?"), {gone}).size(), 3);
}

TEST_P(ChangeLogTest, TheLogCannotBeChangedNorEmptiedThroughTheConnection)
{
    Table master(conn, QStringLiteral("MASTER"));
    master.open();
    addMaster(master, QStringLiteral("Huta"));
    const QList<Line> before = log();
    ASSERT_FALSE(before.isEmpty());

    QStringList statements{
        QStringLiteral("UPDATE HISTORIAZMIAN SET Nowa = 'Podrobiona'"),
        QStringLiteral("UPDATE HISTORIAZMIAN SET Osoba = 'Ktoś inny' WHERE Pole = 'Nazwa'"),
        QStringLiteral("DELETE FROM HISTORIAZMIAN"),
        QStringLiteral("DELETE FROM HISTORIAZMIAN WHERE Pole IS NULL")};
    // TRUNCATE is tried only on PostgreSQL, since SQLite has no TRUNCATE statement.
    if (onServer())
        statements << QStringLiteral("TRUNCATE HISTORIAZMIAN");
    for (const QString& statement : statements)
        expectRefused(statement, kLogMessage);

    // Same count and unchanged values show that no refused statement took partial effect.
    const QList<Line> after = log();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].newValue, before[i].newValue);
        EXPECT_EQ(after[i].person, before[i].person);
    }
}

TEST_P(ChangeLogTest, AKeptRowChangesOnlyInItsUpdatableFieldsAndIsNeverDeleted)
{
    const QVariant row =
        conn.insert(QStringLiteral("INSERT INTO WYDANE (Numer, Stan) VALUES ('SB/1/2026', 'wydane')"));
    // Stan is the updatable field, so this update goes through before the refusals are tried.
    conn.exec(QStringLiteral("UPDATE WYDANE SET Stan = 'zastąpione' WHERE NumerRec = ?"), {row});
    const QString refusal = QStringLiteral("Wydanego dokumentu nie można zmienić.");
    expectRefused(QStringLiteral("UPDATE WYDANE SET Numer = 'SB/2/2026'"), refusal);
    expectRefused(QStringLiteral("DELETE FROM WYDANE"), refusal);
    QSqlQuery q = conn.exec(QStringLiteral("SELECT Numer, Stan FROM WYDANE"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("SB/1/2026"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("zastąpione"));
}

TEST_P(ChangeLogTest, ARolledBackChangeLeavesNoLogLineAndAPausedConnectionLogsNothing)
{
    Table master(conn, QStringLiteral("MASTER"));
    master.open();
    const qint64 key = addMaster(master, QStringLiteral("Huta"));
    const int lines = int(log().size());
    {
        // Left without a commit; the test expects the log line written inside to disappear with
        // the change.
        tvx::data::Transaction tx(conn);
        conn.exec(QStringLiteral("UPDATE MASTER SET Nazwa = 'Cofnięta' WHERE NumerRec = ?"), {key});
        EXPECT_EQ(log().size(), lines + 1) << "written with the change";
    }
    EXPECT_EQ(log().size(), lines);
    {
        // While the pause lives, changes on this connection write no log lines; after it ends,
        // logging resumes.
        const ChangeLogPause copying(conn);
        conn.exec(QStringLiteral("UPDATE MASTER SET Nazwa = 'Skopiowana' WHERE NumerRec = ?"), {key});
    }
    EXPECT_EQ(log().size(), lines);
    conn.exec(QStringLiteral("UPDATE MASTER SET Nazwa = 'Znowu' WHERE NumerRec = ?"), {key});
    EXPECT_EQ(log().size(), lines + 1);
}

TEST_P(ChangeLogTest, AProcessKilledBetweenAChangeAndItsCommitLeavesNeitherTheChangeNorItsLogLine)
{
    Table master(conn, QStringLiteral("MASTER"));
    master.open();
    const qint64 key = addMaster(master, QStringLiteral("Huta"));
    const int lines = int(log().size());

    // The same test program, as the process that changes the record and is killed.
    QProcess child;
    // The child gets the record key and either the SQLite file of the fixture or the five server
    // location parts joined by '|'.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TVX_ZMIANA_KLUCZ"), QString::number(key));
    if (onServer()) {
        const tvx::data::ServerLocation& l = server->location();
        env.insert(QStringLiteral("TVX_ZMIANA_SERWER"),
                   QStringList{l.host, QString::number(l.port), l.database, l.user, l.schema}.join(
                       QLatin1Char('|')));
    } else {
        env.insert(QStringLiteral("TVX_ZMIANA_PLIK"),
                   QDir(home.path()).filePath(QStringLiteral("test.sqlite")));
    }
    child.setProcessEnvironment(env);
    // The filter makes the child run only the waiting test of this same binary.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ChangeLogKilledProcess.ChangesARecordAndWaits")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // Reads in steps of up to 20 seconds until the marker arrives, which means the update is done
    // but not committed; a read timeout ends the loop, and the assertion reports what the child
    // printed.
    while (!said.contains("zmieniono") && child.waitForReadyRead(20000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("zmieniono")) << said.toStdString();
    // Killed while its transaction is still open, so neither the change nor its log line may
    // survive.
    child.kill();
    child.waitForFinished();

    QSqlQuery q = conn.exec(QStringLiteral("SELECT Nazwa FROM MASTER WHERE NumerRec = ?"), {key});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Huta"));
    // Releases this select before log() runs its own query on the connection.
    q.finish();
    EXPECT_EQ(log().size(), lines);
}

INSTANTIATE_TEST_SUITE_P(Engines, ChangeLogTest, tvx::test::kBothEngines, tvx::test::engineName);

/// The killed process of the test above: runs only when that test starts it.
TEST(ChangeLogKilledProcess, ChangesARecordAndWaits)
{
    const QString file = qEnvironmentVariable("TVX_ZMIANA_PLIK");
    const QStringList server = qEnvironmentVariable("TVX_ZMIANA_SERWER").split(QLatin1Char('|'));
    // With neither a file nor five server parts the test skips, so a plain run of the whole binary
    // passes over it.
    if (file.isEmpty() && server.size() != 5)
        GTEST_SKIP() << "started only by the test of a killed process";
    Connection c(QStringLiteral("zabijany"));
    if (!file.isEmpty()) {
        c.open(file);
    } else {
        tvx::data::ServerLocation where;
        where.host = server[0];
        where.port = server[1].toInt();
        where.database = server[2];
        where.user = server[3];
        where.schema = server[4];
        c.openServer(where);
    }
    // The transaction is begun and never committed; only the kill ends it.
    c.begin();
    c.exec(QStringLiteral("UPDATE MASTER SET Nazwa = 'Niezatwierdzona' WHERE NumerRec = ?"),
           {qEnvironmentVariable("TVX_ZMIANA_KLUCZ").toLongLong()});
    std::fputs("zmieniono\n", stdout);
    // Flushed at once so the waiting parent sees the marker while the transaction is still open.
    std::fflush(stdout);
    // Keeps the uncommitted change open for a minute, long enough for the parent to kill the
    // process.
    QThread::sleep(60);
}

} // namespace

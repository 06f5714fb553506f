#include "DbFixture.h"

#include "db/DatabaseArchive.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using tvx::data::DatabaseError;
using tvx::db::DatabaseModule;

class DatabaseArchiveTest : public tvx::test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        connectLocal();
    }
    QStringList clientNames()
    {
        QStringList names;
        QSqlQuery q = module->connection().exec(QStringLiteral("SELECT NazwaSkrocona FROM KLIENT ORDER BY NumerRec"));
        while (q.next())
            names << q.value(0).toString();
        return names;
    }
    QString messageOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const DatabaseError& e) {
            return e.message();
        }
        return {};
    }

    QTemporaryDir folder;
};

TEST_P(DatabaseArchiveTest, RestoreBringsBackTheArchivedStateAndNeverReusesANumber)
{
    makeClient(QStringLiteral("Przed archiwizacją"));
    const QStringList archived = clientNames();
    const QString file = module->archive(folder.path());
    EXPECT_EQ(file, tvx::db::archiveFileIn(folder.path()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tervenix.sqlite")});
    QSqlQuery date = module->connection().exec(QStringLiteral("SELECT ArchiwizujData FROM USTAWIENIA"));
    ASSERT_TRUE(date.next());
    EXPECT_EQ(date.value(0).toString(), QDate::currentDate().toString(Qt::ISODate));
    date.finish();

    module->connection().exec(QStringLiteral("DELETE FROM KLIENT WHERE NazwaSkrocona = 'Przed archiwizacją'"));
    const qint64 later = makeClient(QStringLiteral("Po archiwizacji"));
    std::vector<int> progress;
    module->restore(file, [&](int percent) { progress.push_back(percent); });

    EXPECT_EQ(clientNames(), archived);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The forms see the restored rows.
    EXPECT_EQ(module->clients().recordCount(), archived.size());
    if (onServer()) {
        // The server's counters never go back: a number given after the archive stays used.
        EXPECT_GT(makeClient(QStringLiteral("Nowy")), later);
    } else {
        QSqlQuery check = module->connection().exec(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    }
}

TEST_P(DatabaseArchiveTest, ARestoreKeepsEveryLogLineOfBothDatabasesOnceAndWritesItsOwn)
{
    auto& c = module->connection();
    const qint64 order = makeOrder(makeClient(QStringLiteral("Huta")), QStringLiteral("1/2026"));
    const QString file = module->archive(folder.path());
    {
        // A line only the archive holds: an archive may come from another database.
        tvx::data::Connection copy(QStringLiteral("kopia"));
        copy.open(file, false, false, true);
        copy.exec(QStringLiteral(
            "INSERT INTO HISTORIAZMIAN (Czas, Tabela, Klucz, Rodzaj, Pole, Nowa, Operacja, Osoba) "
            "VALUES ('2020-01-01 10:00:00.000', 'ZLECENIE', 99, 'zmiana', 'Uwagi', "
            "'Tylko w kopii', 'wpisanie', 'Ewa')"));
    }
    c.exec(QStringLiteral("UPDATE ZLECENIE SET Uwagi = 'Po archiwizacji' WHERE NumerRec = ?"), {order});
    const int before = count(QStringLiteral("HISTORIAZMIAN"));
    c.setChangePerson(QStringLiteral("Anna Nowak"), QStringLiteral("PC-7"));

    module->restore(file);

    EXPECT_EQ(count(QStringLiteral("ZLECENIE"), QStringLiteral("NumerRec = ? AND Uwagi IS NULL"), {order}),
              1);
    EXPECT_EQ(count(QStringLiteral("HISTORIAZMIAN")), before + 2)
        << "the archive's own line and the restore's";
    EXPECT_EQ(count(QStringLiteral("HISTORIAZMIAN"), QStringLiteral("Nowa = 'Po archiwizacji'")), 1)
        << "a change made after the archive stays in the log";
    EXPECT_EQ(count(QStringLiteral("HISTORIAZMIAN"), QStringLiteral("Nowa = 'Tylko w kopii'")), 1);
    QSqlQuery q = c.exec(QStringLiteral("SELECT Rodzaj, Operacja, Osoba, Komputer, Nowa FROM HISTORIAZMIAN "
                                        "WHERE Tabela IS NULL ORDER BY NumerRec"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("przywrócenie"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("przywrócenie"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("PC-7"));
    EXPECT_TRUE(q.value(4).toString().contains(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())))
        << q.value(4).toString().toStdString();
    EXPECT_FALSE(q.next());
    q.finish();

    // The same archive once more adds only the second restore's line.
    module->restore(file);
    EXPECT_EQ(count(QStringLiteral("HISTORIAZMIAN")), before + 3);
}

TEST_F(DatabaseArchiveTest, TheTemporaryFileOfAnArchiveInterruptedLongAgoIsRemovedARecentOneKept)
{
    const auto leftover = [this](const QString& name, int hoursAgo) {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\0'));
        f.flush(); // a write flushed later would set the time to now
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hoursAgo), QFileDevice::FileModificationTime);
    };
    leftover(QStringLiteral(".Tervenix.sqlite.4711.czesciowa"), 30);
    leftover(QStringLiteral(".Tervenix.sqlite.4712.czesciowa"), 0);
    module->archive(folder.path());
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(files.contains(QStringLiteral(".Tervenix.sqlite.4711.czesciowa")));
    EXPECT_TRUE(files.contains(QStringLiteral(".Tervenix.sqlite.4712.czesciowa")));
    EXPECT_TRUE(files.contains(QStringLiteral("Tervenix.sqlite")));
}

TEST_P(DatabaseArchiveTest, ASecondArchiveReplacesTheFirstWhole)
{
    module->archive(folder.path());
    makeClient(QStringLiteral("Druga kopia"));
    module->archive(folder.path());
    tvx::data::Connection copy(QStringLiteral("kopia"));
    copy.open(tvx::db::archiveFileIn(folder.path()), true, false);
    QSqlQuery q = copy.exec(QStringLiteral("SELECT count(*) FROM KLIENT WHERE NazwaSkrocona = 'Druga kopia'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(DatabaseArchiveTest, WrongPlacesAndBadArchivesAreRefusedAndTheDatabaseStaysAsItWas)
{
    const QStringList before = clientNames();
    const QString live = module->connection().filePath();
    QFile junk(folder.filePath(QStringLiteral("junk.sqlite")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    QDir(folder.path()).mkdir(QStringLiteral("pusty"));

    struct Case {
        const char* what;
        std::function<void()> action;
        QString expected;
    };
    const Case cases[] = {
        {"archive into the data folder", [&] { module->archive(module->databaseDirectory()); },
         QStringLiteral("nie może być folderem danych")},
        {"archive without a folder", [&] { module->archive(QString()); },
         QStringLiteral("Określ miejsce do którego chcesz skopiować tabele.")},
        {"restore from the live file", [&] { module->restore(live); }, QStringLiteral("jest bazą danych, na której")},
        {"restore from a folder without an archive",
         [&] { module->restore(tvx::db::archiveFileIn(folder.filePath(QStringLiteral("pusty")))); },
         QStringLiteral("W podanej lokalizacji nie ma tabel bazy danych.")},
        {"restore from a file that is no database", [&] { module->restore(junk.fileName()); },
         QStringLiteral("nie jest kopią bazy danych programu Tervenix")},
    };
    for (const Case& c : cases) {
        const QString message = messageOf(c.action);
        EXPECT_TRUE(message.contains(c.expected)) << c.what << ": " << message.toStdString();
        EXPECT_EQ(clientNames(), before) << c.what;
    }
}

TEST_P(DatabaseArchiveTest, AnArchiveOfAnOlderVersionIsRestoredAndBroughtUpToThisOne)
{
    makeClient(QStringLiteral("Z dawnej kopii"));
    const QString file = module->archive(folder.path());
    {
        // As an older program wrote it: without a column this version has.
        tvx::data::Connection copy(QStringLiteral("starsza"));
        copy.open(file, false, false, true);
        copy.exec(QStringLiteral("ALTER TABLE KLIENT DROP COLUMN Email"));
        copy.exec(QStringLiteral("UPDATE TVX_SCHEMA SET Wartosc = 'starsza' WHERE Klucz = 'fingerprint'"));
    }
    const QByteArray archived = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    module->connection().exec(QStringLiteral("DELETE FROM KLIENT WHERE NazwaSkrocona = 'Z dawnej kopii'"));

    module->restore(file);
    EXPECT_TRUE(clientNames().contains(QStringLiteral("Z dawnej kopii")));
    EXPECT_NO_THROW(module->connection().exec(QStringLiteral("SELECT Email FROM KLIENT")));
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll() == archived) << "the archive itself is never changed";
}

TEST_P(DatabaseArchiveTest, AnArchiveLackingATableOrFieldOfItsVersionIsRefusedByNameAndNothingIsReplaced)
{
    const QString file = module->archive(folder.path());
    const QString structure = module->schema().structure();
    struct Case {
        const char* what;
        QStringList damage; ///< statements run on a copy of the archive
        QString named;
    };
    // The structure an archive of another build records, with a table this build no longer has.
    const QString otherBuild = structure + QStringLiteral("STARA|NumerRec:0|Opis:1;");
    const QString otherDigest =
        QString::fromLatin1(QCryptographicHash::hash(otherBuild.toUtf8(), QCryptographicHash::Sha1).toHex());
    const Case cases[] = {
        {"a table", {QStringLiteral("DROP TABLE PERSONELZLEC")}, QStringLiteral("tabela PERSONELZLEC")},
        {"a field",
         {QStringLiteral("ALTER TABLE KLIENT DROP COLUMN Email")},
         QStringLiteral("pole KLIENT.Email")},
        {"a table of the build that made it",
         {QStringLiteral("UPDATE TVX_SCHEMA SET Wartosc = '%1' WHERE Klucz = 'structure'").arg(otherBuild),
          QStringLiteral("UPDATE TVX_SCHEMA SET Wartosc = '%1' WHERE Klucz = 'fingerprint'")
              .arg(otherDigest)},
         QStringLiteral("tabela STARA")},
    };
    const qint64 later = makeClient(QStringLiteral("Po archiwizacji"));
    const QStringList before = clientNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString damaged = folder.filePath(QStringLiteral("uszkodzona.sqlite"));
        QFile::remove(damaged);
        ASSERT_TRUE(QFile::copy(file, damaged));
        {
            tvx::data::Connection copy(QStringLiteral("uszkodzona"));
            copy.open(damaged, false, false, true);
            for (const QString& sql : c.damage)
                copy.exec(sql);
        }
        const QString message = messageOf([&] { module->restore(damaged); });
        EXPECT_TRUE(message.contains(QStringLiteral("jest niepełna"))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
        // The live database is as it was, the record added after the archive included.
        EXPECT_EQ(clientNames(), before);
        EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("NumerRec = ?"), {later}), 1);
    }
}

TEST_P(DatabaseArchiveTest, TheCopyStandsWhenItsDateCannotBeRecordedAndTheCallerIsTold)
{
    module->connection().exec(QStringLiteral("UPDATE USTAWIENIA SET ArchiwizujData = NULL"));
    // The settings record in edit on another computer; SQLite, which keeps no
    // record locks, is given a settings table that refuses every change.
    std::unique_ptr<DatabaseModule> other;
    std::unique_ptr<tvx::data::Table> settingsThere;
    if (onServer()) {
        other = std::make_unique<DatabaseModule>(QStringLiteral("drugi komputer"));
        other->connectAtStart(tvx::settings(), ui);
        settingsThere = std::make_unique<tvx::data::Table>(other->connection(), QStringLiteral("USTAWIENIA"));
        settingsThere->open();
        settingsThere->edit();
    } else {
        module->connection().exec(
            QStringLiteral("CREATE TRIGGER tylko_odczyt BEFORE UPDATE ON USTAWIENIA BEGIN "
                           "SELECT RAISE(ABORT, 'zapis zablokowany'); END"));
    }
    QString notice;
    QString file;
    ASSERT_NO_THROW(file = module->archive(folder.path(), {}, &notice));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(
        notice.startsWith(QStringLiteral("Kopia jest zapisana, ale nie udało się zapisać daty archiwizacji")))
        << notice.toStdString();
    if (onServer()) {
        EXPECT_TRUE(notice.contains(QStringLiteral("Rekord jest edytowany"))) << notice.toStdString();
    }
    QSqlQuery date = module->connection().exec(QStringLiteral("SELECT ArchiwizujData FROM USTAWIENIA"));
    ASSERT_TRUE(date.next());
    EXPECT_TRUE(date.value(0).isNull());
    tvx::data::Connection copy(QStringLiteral("kopia"));
    copy.open(file, true, false, true);
    QSqlQuery clients = copy.exec(QStringLiteral("SELECT count(*) FROM KLIENT"));
    ASSERT_TRUE(clients.next());
    EXPECT_EQ(clients.value(0).toInt(), count(QStringLiteral("KLIENT")));
}

TEST_P(DatabaseArchiveTest, ADatabaseThatLostATableIsNotTakenForCurrent)
{
    module->connection().exec(QStringLiteral("DROP TABLE WYPZLEC"));
    // A tool that only reads says what is missing instead of failing on its first query.
    DatabaseModule reader(QStringLiteral("Czytelnik"));
    const QString message = messageOf([&] { reader.connectReadOnly(tvx::settings()); });
    EXPECT_TRUE(message.contains(QStringLiteral("brakuje: tabela WYPZLEC"))) << message.toStdString();
    // The program, opening it to work, makes the table again.
    module->connectAtStart(tvx::settings(), ui);
    EXPECT_EQ(count(QStringLiteral("WYPZLEC")), 0);
    DatabaseModule again(QStringLiteral("Czytelnik2"));
    EXPECT_NO_THROW(again.connectReadOnly(tvx::settings()));
}

TEST_F(DatabaseArchiveTest, AnArchiveOfANewerProgramIsRefused)
{
    const QString file = module->archive(folder.path());
    {
        tvx::data::Connection copy(QStringLiteral("nowsza"));
        copy.open(file, false, false);
        copy.exec(QStringLiteral("UPDATE TVX_SCHEMA SET Wartosc = '999' WHERE Klucz = 'version'"));
    }
    makeClient(QStringLiteral("Zostaje"));
    const QStringList before = clientNames();
    const QString message = messageOf([&] { module->restore(file); });
    EXPECT_TRUE(message.contains(QStringLiteral("nowszej wersji"))) << message.toStdString();
    EXPECT_EQ(clientNames(), before);
}

TEST_P(DatabaseArchiveTest, PackGivesBackTheSpaceOfDeletedRowsAndRepairFindsTheDatabaseSound)
{
    module->connection().exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) SELECT "
                                             "'Usuwany', NazwaPelna || NazwaPelna || NazwaPelna, Adres FROM KLIENT"));
    for (int i = 0; i < 10; ++i)
        module->connection().exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) SELECT "
                                                 "NazwaSkrocona, NazwaPelna, Adres FROM KLIENT WHERE NazwaSkrocona = "
                                                 "'Usuwany'"));
    module->connection().exec(QStringLiteral("DELETE FROM KLIENT WHERE NazwaSkrocona = 'Usuwany'"));
    const QStringList before = clientNames();

    const auto [was, is] = module->pack();
    EXPECT_GT(was, 0);
    EXPECT_LT(is, was);
    const QStringList findings = module->repair();
    if (!onServer()) {
        EXPECT_EQ(findings, QStringList{QStringLiteral("ok")});
    }
    EXPECT_EQ(clientNames(), before);
    EXPECT_EQ(module->clients().recordCount(), before.size());
}

TEST_P(DatabaseArchiveTest, WithAnotherComputerConnectedRestoreRepairAndPackStopAndTheProgramGoesOn)
{
    const QString file = module->archive(folder.path());
    makeClient(QStringLiteral("Po archiwizacji"));
    const QStringList before = clientNames();
    {
        DatabaseModule other(QStringLiteral("drugi komputer"));
        tvx::ScriptedInteraction screen;
        other.connectAtStart(tvx::settings(), screen);
        ASSERT_EQ(other.connection().dialect().isPostgres(), onServer());
        const std::function<void()> operations[] = {[&] { module->restore(file); }, [&] { module->repair(); },
                                                    [&] { module->pack(); }};
        for (const auto& operation : operations) {
            EXPECT_EQ(messageOf(operation), QString::fromUtf8(DatabaseModule::kNotExclusive));
            EXPECT_EQ(clientNames(), before);
            EXPECT_EQ(module->clients().recordCount(), before.size());
        }
        // Refused, this computer still has the database open: the other one is refused as well.
        EXPECT_EQ(messageOf([&] { other.restore(file); }), QString::fromUtf8(DatabaseModule::kNotExclusive));
    }
    // Once the other computer has left, the database is this one's to restore.
    module->restore(file);
    EXPECT_FALSE(clientNames().contains(QStringLiteral("Po archiwizacji")));
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseArchiveTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace

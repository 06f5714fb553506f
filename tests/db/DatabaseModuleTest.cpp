/*
 * Exercises how DatabaseModule finds, opens, creates, upgrades or refuses the program's database,
 * and the messages it gives the user on the way. Each test uses the fixture's module, ui, home,
 * connectLocal and count. A test simulates a fresh program start by replacing module with a new
 * DatabaseModule; the database file stays on disk between the two. TERVENIX_HOME and
 * tvx::settings() choose where paths point and which route (local, network directory or alias) the
 * module tries. Several tests read the file through a separate raw QSqlDatabase to prove a refused
 * connection left it byte for byte or key for key unchanged.
 */
#include "DbFixture.h"

#include "db/CoreSchema.h"
#include "db/EngineConfig.h"
#include "db/ErrorReporter.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using tvx::data::DatabaseError;
using ModuleTest = tvx::test::DbFixture;

namespace {
// The whole success text of the connection test; LocalConnectionTestIgnoresTheAliasFlag compares
// against it exactly, so any change of wording in the module must be made here too.
const QString kConnectionOk = QStringLiteral("Próba połączenia z bazą danych zakończona pomyślnie.");
}

// On an empty home, connectLocal must create Tervenix.sqlite in dataDir with sample rows: one
// settings record with FirstOpen = 1, one laboratory and at least three clients.
TEST_F(ModuleTest, FirstConnectCreatesTheDatabaseWithSampleDataAndShowsTheLastClient)
{
    connectLocal();
    EXPECT_TRUE(QFile::exists(QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite"))));
    EXPECT_EQ(QDir(module->databaseDirectory()), QDir(tvx::paths::dataDir()));
    EXPECT_EQ(count(QStringLiteral("USTAWIENIA"), QStringLiteral("FirstOpen = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("LABORATORIUM")), 1);

    auto& clients = module->clients();
    ASSERT_GE(clients.recordCount(), 3);
    // recNo equal to recordCount means the cursor stands on the last client, as the test name
    // asks.
    EXPECT_EQ(clients.recNo(), clients.recordCount());
    // The orders shown are those of the current client.
    const qint64 client = clients.field(QStringLiteral("NumerRec")).asInt64();
    // Equal counts show the orders table holds only the current client's orders, not every row of
    // ZLECENIE.
    EXPECT_EQ(module->orders().recordCount(),
              count(QStringLiteral("ZLECENIE"), QStringLiteral("NrKlienta = ?"), {client}));
    // A clean first start must show the user no message at all.
    EXPECT_TRUE(ui.texts().isEmpty());

    // A second start finds the database and adds nothing.
    const int clientsBefore = count(QStringLiteral("KLIENT"));
    // A new module against the existing file acts as a second start; an unchanged client count
    // proves the sample rows are not inserted again.
    module = std::make_unique<tvx::db::DatabaseModule>();
    connectLocal();
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clientsBefore);
}

// The network folder lies under home but was never created, so the module must report it and work
// on dataDir instead.
TEST_F(ModuleTest, UnreachableNetworkDirectoryFallsBackToLocalData)
{
    tvx::settings().network = true;
    tvx::settings().databaseDirectory = QDir(home.path()).filePath(QStringLiteral("serwer/Dane"));
    connectLocal();
    const QStringList texts = ui.texts();
    // Two texts are expected: the fallback notice first, then a detail that names the folder it
    // searched.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral(
        "Próba połączenia z bazą danych nie powiodła się. Nastąpi powrót do ustawień lokalnych. Sprawdź")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("serwer/Dane"))) << texts[1].toStdString();
    EXPECT_EQ(QDir(module->databaseDirectory()), QDir(tvx::paths::dataDir()));
    EXPECT_GT(module->clients().recordCount(), 0);
    EXPECT_TRUE(tvx::settings().network); // the next start tries the network again
}

TEST_F(ModuleTest, NetworkDirectoryWithADatabaseIsUsed)
{
    const QString shared = QDir(home.path()).filePath(QStringLiteral("serwer"));
    {
        // Make a database there by connecting to it locally once.
        tvx::test::TempHome other;
        // Set before m is constructed, so m resolves its paths under the shared folder.
        qputenv("TERVENIX_HOME", shared.toUtf8());
        tvx::db::DatabaseModule m;
        m.connectLocal();
    }
    // Restored so the module under test sees the test's own home again.
    qputenv("TERVENIX_HOME", home.path().toUtf8());
    tvx::settings().network = true;
    tvx::settings().databaseDirectory = QDir(shared).filePath(QStringLiteral("Dane"));
    connectLocal();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join('|').toStdString();
    EXPECT_EQ(QDir(module->databaseDirectory()), QDir(tvx::settings().databaseDirectory));
    // No local database may be created when the network one opened.
    EXPECT_FALSE(QFile::exists(tvx::paths::dataDir() + QStringLiteral("/Tervenix.sqlite")));
}

TEST_F(ModuleTest, LocalConnectionTestIgnoresTheAliasFlag)
{
    connectLocal();
    // With the first argument false, the true passed third must not be acted on; the only text is
    // kConnectionOk.
    EXPECT_TRUE(module->testConnection(false, QString(), true, ui));
    EXPECT_EQ(ui.texts(), QStringList{kConnectionOk});
}

TEST_F(ModuleTest, FailedNetworkTestLeavesAWorkingLocalConnection)
{
    connectLocal();
    // A failed network test returns false with one message, yet the module must stay on dataDir
    // with its clients table still open.
    EXPECT_FALSE(module->testConnection(true, QStringLiteral("/nie/ma/takiego/katalogu"), false, ui));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].contains(QStringLiteral("włączony i prawidłowo")));
    EXPECT_EQ(QDir(module->databaseDirectory()), QDir(tvx::paths::dataDir()));
    EXPECT_TRUE(module->clients().isOpen());
}

TEST_F(ModuleTest, ConnectionTestMessagesSpeakOfThisProgramsFiles)
{
    connectLocal();
    // First failure: a network folder that does not exist; its text stays in ui because ui is not
    // cleared before the second failure.
    ASSERT_FALSE(module->testConnection(true, QStringLiteral("/mnt/serwer/Dane"), false, ui));
    // A local database that cannot be opened: a folder in place of the database file.
    const QString file = QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite"));
    module = std::make_unique<tvx::db::DatabaseModule>();
    // The file from connectLocal is replaced by a folder of the same name, so opening the local
    // database fails for the second message.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    ASSERT_FALSE(module->testConnection(false, QString(), false, ui));
    ASSERT_EQ(ui.texts().size(), 2);
    // The detail uses \r as its line break and names the folder exactly as given.
    EXPECT_TRUE(ui.texts()[0].endsWith(QStringLiteral("Tervenix.sqlite.\rSzukano: folder /mnt/serwer/Dane")))
        << ui.texts()[0].toStdString();
    EXPECT_TRUE(ui.texts()[1].contains(QStringLiteral("folder %1 (folder Dane").arg(tvx::paths::dataDir())))
        << ui.texts()[1].toStdString();
    // No message may mention PDOXUSRS, a backslash or the upper-case DANE.
    for (const QString& text : ui.texts()) {
        EXPECT_FALSE(text.contains(QStringLiteral("PDOXUSRS"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("\\"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("DANE"))) << text.toStdString();
    }
}

TEST_F(ModuleTest, AliasOpensTheDatabaseNamedInTheEngineConfiguration)
{
    connectLocal();
    const QString file = QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite"));
    // A fresh module, so the following connectLocal takes the alias route from the start.
    module = std::make_unique<tvx::db::DatabaseModule>();
    tvx::settings().useAlias = true;
    QFile ini(tvx::paths::engineIniFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Alias section QuTervenix with the SQLite driver points at the file the first connect made;
    // finding clients there proves the alias was followed.
    ini.write("[QuTervenix]\nDriver=QSQLITE\nDatabase=" + file.toUtf8() + "\n");
    ini.close();
    connectLocal();
    EXPECT_GT(module->clients().recordCount(), 0);
}

// readAlias must accept a PostgreSQL Schema or Service made of letters (Polish ones included),
// digits, underscore, hyphen or dot, and refuse one with a semicolon, space, leading digit or
// quote.
TEST_F(ModuleTest, AServerAliasWhoseSchemaOrServiceWouldCutTheConnectionStringIsRefused)
{
    struct Case {
        const char* lines;
        // When not null, the key and quoted value the error text must contain.
        const char* refusedFor; ///< nullptr: accepted
    };
    const Case cases[] = {
        {"Schema=laboratorium_2", nullptr},
        {"Schema=łódź", nullptr},
        {"Service=lab-serwer.1", nullptr},
        {"Schema=lab;host=obcy", "Schema=\"lab;host=obcy\""},
        {"Schema=lab tervenix", "Schema=\"lab tervenix\""},
        {"Schema=1lab", "Schema=\"1lab\""},
        {"Schema=lab'x", "Schema=\"lab'x\""},
        {"Service=lab usluga", "Service=\"lab usluga\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        QFile ini(tvx::paths::engineIniFile());
        // Truncate makes each case rewrite the file instead of keeping the previous case's lines.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[QuTervenix]\nDriver=QPSQL\nDatabase=tervenix\n") + c.lines + "\n");
        ini.close();
        tvx::db::AliasDefinition alias;
        QString error;
        const bool read = tvx::db::readAlias(tvx::paths::engineIniFile(), alias, &error);
        if (!c.refusedFor) {
            EXPECT_TRUE(read) << error.toStdString();
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.refusedFor))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("nie jest poprawną nazwą"))) << error.toStdString();
    }
}

// The alias flag is set, but no file exists, the file lacks the QuTervenix section, or the driver
// is unsupported; each case must still open the local data, with two messages.
TEST_F(ModuleTest, AliasFlagWithoutAnAliasFallsBackToTheLocalDataSoTheOptionsCanBeReached)
{
    struct Case {
        bool network;
        QByteArray engineIni; ///< empty: no file at all
        QString engineWords;
    };
    const QList<Case> cases{
        {false, {}, QStringLiteral("Alias QuTervenix nie jest zdefiniowany")},
        {true, {}, QStringLiteral("Alias QuTervenix nie jest zdefiniowany")},
        {false, "[Inny]\nDatabase=/x\n", QStringLiteral("Alias QuTervenix nie jest zdefiniowany")},
        {false, "[QuTervenix]\nDriver=QODBC\nDatabase=/x\n", QStringLiteral("nieobsługiwany sterownik")},
    };
    for (const Case& c : cases) {
        // Removed first so the cases with an empty engineIni really have no file.
        QFile::remove(tvx::paths::engineIniFile());
        if (!c.engineIni.isEmpty()) {
            QFile ini(tvx::paths::engineIniFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(c.engineIni);
        }
        // A fresh module, cleared messages and default settings keep one case's fallback from
        // carrying over into the next.
        module = std::make_unique<tvx::db::DatabaseModule>();
        ui.clear();
        tvx::settings() = tvx::AppSettings{};
        tvx::settings().useAlias = true;
        tvx::settings().network = c.network;
        ASSERT_NO_THROW(connectLocal());
        const QStringList texts = ui.texts();
        ASSERT_EQ(texts.size(), 2) << texts.join('|').toStdString();
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral(
            "Próba połączenia z bazą danych nie powiodła się. Nastąpi powrót do ustawień lokalnych.")));
        EXPECT_TRUE(texts[1].contains(c.engineWords)) << texts[1].toStdString();
        EXPECT_EQ(QDir(module->databaseDirectory()), QDir(tvx::paths::dataDir()));
        EXPECT_GT(module->clients().recordCount(), 0);
        // The fallback must not clear useAlias.
        EXPECT_TRUE(tvx::settings().useAlias); // the setting stays for the user to correct
    }
}

TEST_F(ModuleTest, DatabaseOfANewerProgramIsRefusedWithoutChangingIt)
{
    connectLocal();
    const QString file = QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite"));
    // One above the version this build knows, so the file looks like it came from a later program.
    const int newer = tvx::db::kSchemaVersion + 1;
    module->connection().exec(QStringLiteral("UPDATE TVX_SCHEMA SET Wartosc = ? WHERE Klucz = 'version'"),
                              {QString::number(newer)});
    // The newer program also added a column this one does not know.
    module->connection().exec(QStringLiteral("ALTER TABLE KLIENT ADD COLUMN Nowe TEXT"));
    // A changed fingerprint plus the unknown column make the file differ in both ways a newer
    // build could leave it.
    module->connection().exec(QStringLiteral("UPDATE TVX_SCHEMA SET Wartosc = 'nowszy' WHERE Klucz = 'fingerprint'"));
    module = std::make_unique<tvx::db::DatabaseModule>();

    // Reads TVX_SCHEMA through its own connection named raw as sorted key=value pairs; query,
    // close and handle reset come before removeDatabase so Qt finds the connection no longer in
    // use.
    auto stamp = [&] {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(file);
        EXPECT_TRUE(raw.open());
        QSqlQuery q(raw);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Klucz || '=' || Wartosc FROM TVX_SCHEMA ORDER BY Klucz")));
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        q.finish();
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return out.join(';');
    };
    const QString before = stamp();
    ASSERT_TRUE(before.contains(QStringLiteral("version=%1").arg(newer))) << before.toStdString();

    // Attempt 0 uses the normal connect, attempt 1 the read-only one; both must throw NewerSchema
    // and leave TVX_SCHEMA as it was.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                connectLocal();
            else
                module->connectReadOnly(tvx::settings());
            FAIL() << "the newer database must be refused";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.codes().contains(DatabaseError::NewerSchema));
            EXPECT_TRUE(e.message().contains(QStringLiteral("pochodzi z nowszej wersji programu Tervenix")))
                << e.what();
        }
        EXPECT_EQ(stamp(), before);
    }
}

TEST_F(ModuleTest, DataDirectoryThatCannotBeCreatedIsReportedNotACrash)
{
    // The home lies under a plain file, so no folder can be made there.
    QFile blocker(QDir(home.path()).filePath(QStringLiteral("plik")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Home is a path below a plain file, so making the data directory has to fail.
    qputenv("TERVENIX_HOME", blocker.fileName().toUtf8() + "/Tervenix");
    try {
        connectLocal();
        FAIL() << "connecting must fail";
    } catch (const DatabaseError& e) {
        // reportError turns the exception into a generic heading plus a detail about the
        // directory.
        tvx::db::reportError(e, ui);
    }
    ASSERT_EQ(ui.texts().size(), 2);
    EXPECT_EQ(ui.texts()[0], QStringLiteral("Wystąpił błąd bazy danych."));
    EXPECT_TRUE(ui.texts()[1].contains(QStringLiteral("Nie można utworzyć katalogu")));
}

TEST_F(ModuleTest, DatabaseOfAnOlderBuildGainsNewColumnsAndKeepsItsRows)
{
    // An older build knew clients with three fields and no settings table.
    ASSERT_TRUE(QDir().mkpath(tvx::paths::dataDir()));
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        old.setDatabaseName(QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite")));
        ASSERT_TRUE(old.open());
        QSqlQuery q(old);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE KLIENT (NumerRec INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "NazwaSkrocona TEXT, Adres TEXT)")));
        ASSERT_TRUE(q.exec(
            QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Stary klient', 'Kraków')")));
        old.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));

    // Connecting must add the columns this build knows, such as Email, while keeping the old row.
    connectLocal();
    EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("NazwaSkrocona = 'Stary klient'")), 1);
    auto& clients = module->clients();
    ASSERT_TRUE(clients.locate(QStringLiteral("NazwaSkrocona"), QStringLiteral("Stary klient")));
    // Editing and posting Email proves the added column is really usable, not only present in the
    // schema.
    clients.edit();
    clients.field(QStringLiteral("Email")).setValue(QStringLiteral("biuro@example.com"));
    clients.post();
    EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("Email = 'biuro@example.com'")), 1);
}

TEST_F(ModuleTest, EmptyOrForeignDatabaseFileIsRefusedNotRebuiltWithSampleData)
{
    ASSERT_TRUE(QDir().mkpath(tvx::paths::dataDir()));
    const QString file = QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite"));
    struct Case {
        const char* what;
        std::function<void()> make;
        QString words;
    };
    // Each case leaves a different unusable file: zero bytes, plain text, or an SQLite file
    // holding another program's table.
    const QList<Case> cases{
        {"zero bytes", [&] { QFile f(file); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); },
         QStringLiteral("jest pusty (0 bajtów)")},
        {"text file", [&] { QFile f(file); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write(QByteArray(4096, 'x')); },
         QStringLiteral("nie jest bazą danych programu Tervenix")},
        {"another program's database",
         [&] {
             QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("obca"));
             other.setDatabaseName(file);
             ASSERT_TRUE(other.open());
             QSqlQuery(other).exec(QStringLiteral("CREATE TABLE faktury (nr INTEGER)"));
             other.close();
             other = QSqlDatabase();
             QSqlDatabase::removeDatabase(QStringLiteral("obca"));
         },
         QStringLiteral("innego programu")},
    };
    for (const Case& c : cases) {
        QFile::remove(file);
        c.make();
        // The bytes read before connecting; for the zero-byte case this is an empty array.
        const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        module = std::make_unique<tvx::db::DatabaseModule>();
        try {
            connectLocal();
            ADD_FAILURE() << c.what << ": must be refused";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(c.words)) << c.what << ": " << e.what();
        }
        const QByteArray after = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // The refused file must not be rebuilt with sample data or otherwise touched.
        EXPECT_EQ(after, before) << c.what;
    }
}

TEST_F(ModuleTest, MissingSettingsRecordGetsANewOneWithoutASecondSetOfSampleRows)
{
    connectLocal();
    const int clients = count(QStringLiteral("KLIENT")), orders = count(QStringLiteral("ZLECENIE")),
              methods = count(QStringLiteral("METODYBADLAB"));
    // Only the settings record is removed; all other sample rows remain.
    module->connection().exec(QStringLiteral("DELETE FROM USTAWIENIA"));
    module = std::make_unique<tvx::db::DatabaseModule>();
    connectLocal();
    EXPECT_EQ(count(QStringLiteral("USTAWIENIA")), 1);
    // Unchanged counts show that a missing settings record alone does not bring back a second set
    // of sample rows.
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients);
    EXPECT_EQ(count(QStringLiteral("ZLECENIE")), orders);
    EXPECT_EQ(count(QStringLiteral("METODYBADLAB")), methods);
}

// "Odśwież" shows what another computer stored meanwhile and keeps the user
// on the client, order and scope line they were on.
TEST_F(ModuleTest, RefreshShowsAnotherComputersChangesAndKeepsTheCurrentRecords)
{
    connectLocal();
    auto& clients = module->clients();
    // The newest scope line, joined to its order, gives a client, order and scope line that belong
    // together, so all three cursors can be placed on related rows.
    QSqlQuery q = module->connection().exec(
        QStringLiteral("SELECT Z.NrKlienta, Z.NumerRec, S.NumerRec FROM ZAKRESZLECENIA S JOIN ZLECENIE Z ON "
                       "Z.NumerRec = S.NrZlecenia ORDER BY S.NumerRec DESC"));
    ASSERT_TRUE(q.next()) << "the sample data has a scope line";
    const QVariant client = q.value(0), order = q.value(1), line = q.value(2);
    q.finish();
    ASSERT_TRUE(clients.locate(QStringLiteral("NumerRec"), client));
    ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), order));
    ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));
    const int clientsBefore = clients.recordCount();

    // The other computer: its own connection to the same database.
    tvx::data::Connection other(QStringLiteral("drugi komputer"));
    other.setSchema(std::make_shared<const tvx::data::Schema>(module->schema()));
    // A second connection to the same file stands in for the other computer; its writes bypass the
    // module's cached tables.
    other.open(module->connection().filePath(), false, false);
    other.exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) VALUES "
                              "('Nowy klient', 'Nowy klient z drugiego komputera', 'ul. Polna 1')"));
    tvx::data::Table orders(other, QStringLiteral("ZLECENIE"));
    orders.setFilter(QStringLiteral("m.NumerRec = ?"), {order});
    orders.open();
    orders.edit();
    orders.field(QStringLiteral("NumerEwidencyjnyZlecania")).setValue(QStringLiteral("Z/2"));
    orders.post();
    // Until the refresh, the module still shows the client count it read before.
    EXPECT_EQ(clients.recordCount(), clientsBefore); // not seen before the refresh

    // After the refresh the new client is counted, the edited order number is visible, and all
    // three cursors stay on the same records.
    module->refreshSharedTables();
    EXPECT_EQ(clients.recordCount(), clientsBefore + 1);
    EXPECT_EQ(clients.value(QStringLiteral("NumerRec")), client);
    EXPECT_EQ(module->orders().value(QStringLiteral("NumerRec")), order);
    EXPECT_EQ(module->orders().value(QStringLiteral("NumerEwidencyjnyZlecania")).toString(), QStringLiteral("Z/2"));
    EXPECT_EQ(module->scopeLines().value(QStringLiteral("NumerRec")), line);
}

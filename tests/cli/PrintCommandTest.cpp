#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportRefusal.h"
#include "support/FileSizeLimit.h"
#include "support/TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

int runCli(const QStringList& args, QByteArray* err = nullptr)
{
    QProcess cli;
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), args);
    if (!cli.waitForFinished(60000))
        return -1;
    if (err)
        *err = cli.readAllStandardError();
    return cli.exitCode();
}

class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh home with the sample data, as the program makes it.
        tvx::settings() = tvx::AppSettings{};
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        QSqlQuery q = module.connection().exec(
            QStringLiteral("SELECT z.NumerRec FROM ZAKRESZLECENIA z JOIN METODYBADLAB m ON m.NumerRec = z.NrMetody "
                           "WHERE m.Dziedzina = 'HS'"));
        ASSERT_TRUE(q.next());
        noiseLine = q.value(0).toLongLong();
        database = QDir(tvx::paths::dataDir()).filePath(QStringLiteral("Tervenix.sqlite"));
    }

    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    qint64 noiseLine = 0;
    QString database;
};

} // namespace

TEST_F(PrintCommandTest, ProtocolAndCardsAreSavedAsPdfAndTheDatabaseIsUntouched)
{
    const QByteArray before = digest(database);
    for (const char* what : {"protocol", "cards"}) {
        const QString pdf = home.file(QStringLiteral("%1.pdf").arg(QLatin1String(what)));
        QByteArray err;
        EXPECT_EQ(runCli({QStringLiteral("print"), QStringLiteral("--home"), home.path(), QLatin1String(what),
                          QStringLiteral("--scope"), QString::number(noiseLine), QStringLiteral("--pdf"), pdf},
                         &err),
                  0)
            << err.toStdString();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << what;
        EXPECT_TRUE(file.read(5).startsWith("%PDF")) << what;
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!pdftotext.isEmpty() && QByteArray(what) == "protocol") {
            QProcess text;
            text.start(pdftotext, {pdf, QStringLiteral("-")});
            ASSERT_TRUE(text.waitForFinished(20000));
            const QString content = QString::fromUtf8(text.readAllStandardOutput());
            EXPECT_TRUE(content.contains(QStringLiteral("PROTOKÓŁ"))) << content.left(300).toStdString();
            EXPECT_TRUE(content.contains(QStringLiteral("Drukarnia Łużyce")));
        }
    }
    EXPECT_EQ(digest(database), before);
}

// "calc" and "report" start without Qt's widgets (and what they pull in):
// the dynamic loader names every library it loads; "print" needs them.
TEST_F(PrintCommandTest, OnlyPrintLoadsQtWidgets)
{
    const auto loaded = [](const QStringList& args) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(TERVENIX_CLI_PATH), args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString();
        return QString::fromLocal8Bit(cli.readAllStandardError());
    };
    const QString widgets = QStringLiteral("libQt6Widgets");
    const QString report = home.file(QStringLiteral("bez-okien.rtf"));
    const QList<QStringList> windowless{
        {QStringLiteral("calc"), QStringLiteral("--help")},
        {QStringLiteral("calc"), QStringLiteral("HS"), QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/HS.json")},
        {QStringLiteral("report"), QStringLiteral("--home"), home.path(), QStringLiteral("--scope"),
         QString::number(noiseLine), QStringLiteral("--out"), report},
    };
    for (const QStringList& args : windowless) {
        const QString log = loaded(args);
        EXPECT_TRUE(log.contains(QStringLiteral("libQt6Core"))) << "the loader's names were not seen";
        EXPECT_FALSE(log.contains(widgets)) << args.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_TRUE(QFile(report).size() > 0);
    EXPECT_TRUE(loaded({QStringLiteral("print"), QStringLiteral("--help")}).contains(widgets));
}

TEST_F(PrintCommandTest, BadRequestsEndWithTheirStatusAndAMessage)
{
    QByteArray err;
    EXPECT_EQ(runCli({QStringLiteral("print"), QStringLiteral("--home"), home.path(), QStringLiteral("protocol"),
                      QStringLiteral("--scope"), QStringLiteral("99999"), QStringLiteral("--pdf"), home.file("x.pdf")},
                     &err),
              1);
    EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("99999")));
    EXPECT_EQ(runCli({QStringLiteral("print"), QStringLiteral("protocol")}, &err), 2);
    EXPECT_EQ(runCli({QStringLiteral("print"), QStringLiteral("--help")}), 0);
    EXPECT_FALSE(QFile::exists(home.file("x.pdf")));
}

TEST_F(PrintCommandTest, ReportIsTheSameDocumentTheBuilderWritesAndLeavesTheDatabaseAlone)
{
    const QByteArray before = digest(database);
    const QString fromCli = home.file(QStringLiteral("cli.rtf"));
    QByteArray err;
    ASSERT_EQ(runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(), QStringLiteral("--scope"),
                      QString::number(noiseLine), QStringLiteral("--out"), fromCli},
                     &err),
              0)
        << err.toStdString();
    EXPECT_EQ(digest(database), before);

    // The builder form's own call on the same data.
    tvx::db::DatabaseModule module;
    tvx::app::registerModules(module);
    module.connectLocal();
    QSqlQuery q = module.connection().exec(QStringLiteral("SELECT NrZlecenia FROM ZAKRESZLECENIA WHERE NumerRec = ?"),
                                           {noiseLine});
    ASSERT_TRUE(q.next());
    const QString fromBuilder = home.file(QStringLiteral("builder.rtf"));
    tvx::reports::assembleReport(module, tvx::reports::ReportTarget::line(q.value(0).toLongLong(), noiseLine), fromBuilder);
    QFile a(fromCli), b(fromBuilder);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray cli = a.readAll();
    EXPECT_TRUE(cli.startsWith("{\\rtf1"));
    EXPECT_EQ(cli, b.readAll());

    EXPECT_EQ(runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(), QStringLiteral("--order"),
                      QStringLiteral("nie-ma"), QStringLiteral("--out"), home.file("y.rtf")},
                     &err),
              1);
    EXPECT_EQ(runCli({QStringLiteral("report"), QStringLiteral("--out"), home.file("y.rtf")}), 2);
}

// A scope line of clothing insulation or environmental noise has no test
// report of the general shape: the command refuses it with the program's own
// message and status 1, and writes no file, as the main window does.
TEST_F(PrintCommandTest, ReportOfAClothingOrEnvironmentalNoiseLineIsRefusedWithTheProgramsMessage)
{
    QList<std::pair<QString, qint64>> lines;
    {
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        for (const QString& code : {QStringLiteral("IC"), QStringLiteral("HZ")}) {
            QSqlQuery q = module.connection().exec(
                QStringLiteral(
                    "SELECT z.NumerRec FROM ZAKRESZLECENIA z JOIN METODYBADLAB m ON m.NumerRec = z.NrMetody "
                    "WHERE m.Dziedzina = ? ORDER BY z.NumerRec LIMIT 1"),
                {code});
            ASSERT_TRUE(q.next()) << code.toStdString();
            lines.append({code, q.value(0).toLongLong()});
        }
    }
    const QByteArray before = digest(database);
    for (const auto& [code, line] : lines) {
        const QString out = home.file(code + QStringLiteral(".rtf"));
        QByteArray err;
        EXPECT_EQ(runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(),
                          QStringLiteral("--scope"), QString::number(line), QStringLiteral("--out"), out},
                         &err),
                  1)
            << code.toStdString();
        EXPECT_TRUE(QString::fromUtf8(err).contains(tvx::reports::lineReportRefusal(code)))
            << code.toStdString() << ": " << err.toStdString();
        EXPECT_FALSE(tvx::reports::lineReportRefusal(code).isEmpty());
        EXPECT_FALSE(QFile::exists(out)) << code.toStdString();
    }
    EXPECT_EQ(digest(database), before);
}

TEST_F(PrintCommandTest, FullDiskEndsWithStatusOneAndKeepsThePreviousFile)
{
    struct Case {
        const char* what;
        QStringList args; // the output path is appended
        QString file;
    };
    const Case cases[] = {
        {"print", {QStringLiteral("print"), QStringLiteral("protocol"), QStringLiteral("--scope"), QString::number(noiseLine), QStringLiteral("--pdf")},
         QStringLiteral("protokol.pdf")},
        {"report", {QStringLiteral("report"), QStringLiteral("--scope"), QString::number(noiseLine), QStringLiteral("--out")},
         QStringLiteral("sprawozdanie.rtf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = home.file(c.file);
        const QStringList args = QStringList{c.args[0], QStringLiteral("--home"), home.path()} + c.args.mid(1) + QStringList{out};
        QByteArray err;
        ASSERT_EQ(runCli(args, &err), 0) << err.toStdString();
        const QByteArray good = digest(out);
        {
            // The disk fills up while the next copy is written.
            tvx::test::FileSizeLimit fullDisk(2048);
            EXPECT_EQ(runCli(args, &err), 1);
        }
        EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("Nie można zapisać pliku ") + out + QStringLiteral(": "))) << err.toStdString();
        EXPECT_EQ(digest(out), good);
        EXPECT_EQ(QDir(home.path()).entryList({QLatin1Char('.') + c.file + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
                  QStringList{});
    }
}

namespace {

/// Leaves the database of the home as a crash in the middle of a large write
/// leaves it: part of the change already in the file, the rollback journal
/// beside it. The change would rename every client to "ZEPSUTE".
void crashInTheMiddleOfAWrite(const QString& database)
{
    const QString crashed = database + QStringLiteral(".crashed");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crash"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        // Enough data that the change cannot stay in memory until the commit.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna) VALUES ('Balast %1', "
                                              "hex(randomblob(1500)))")
                                   .arg(i)));
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size = 10")));
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE KLIENT SET NazwaSkrocona = 'ZEPSUTE', NazwaPelna = hex(randomblob(1600))")));
        // The moment of the crash: the file and its journal as they are now.
        ASSERT_TRUE(QFile::exists(database + QStringLiteral("-journal")));
        ASSERT_TRUE(QFile::copy(database, crashed));
        ASSERT_TRUE(QFile::copy(database + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crash"));
    ASSERT_TRUE(QFile::remove(database));
    ASSERT_TRUE(QFile::rename(crashed, database));
    ASSERT_TRUE(QFile::rename(crashed + QStringLiteral("-journal"), database + QStringLiteral("-journal")));
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(PrintCommandTest, LeftoverJournalIsReadAsTheLastCompleteStateWithoutTouchingTheDatabase)
{
    const QString reportFile = home.file(QStringLiteral("przed.rtf"));
    const QStringList report{QStringLiteral("report"), QStringLiteral("--home"), home.path(), QStringLiteral("--scope"),
                             QString::number(noiseLine), QStringLiteral("--out")};
    QByteArray err;
    crashInTheMiddleOfAWrite(database);
    if (HasFatalFailure())
        return;
    const QString journal = database + QStringLiteral("-journal");
    const QByteArray dbBefore = digest(database), journalBefore = digest(journal);

    ASSERT_EQ(runCli(report + QStringList{reportFile}, &err), 0) << err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("nie została poprawnie zamknięta"))) << err.toStdString();
    const QByteArray rtf = contentOf(reportFile);
    EXPECT_TRUE(rtf.contains("Drukarnia")) << "the client as it was before the interrupted write";
    EXPECT_FALSE(rtf.contains("ZEPSUTE"));

    const QString pdf = home.file(QStringLiteral("protokol.pdf"));
    EXPECT_EQ(runCli({QStringLiteral("print"), QStringLiteral("--home"), home.path(), QStringLiteral("protocol"),
                      QStringLiteral("--scope"), QString::number(noiseLine), QStringLiteral("--pdf"), pdf},
                     &err),
              0)
        << err.toStdString();
    EXPECT_TRUE(contentOf(pdf).startsWith("%PDF"));

    EXPECT_EQ(digest(database), dbBefore);
    EXPECT_TRUE(QFile::exists(journal));
    EXPECT_EQ(digest(journal), journalBefore);
}

TEST_F(PrintCommandTest, AJournalWithoutAWriteInItIsNoCrashForTheCommandsAndTheProgramClearsIt)
{
    // What a crash can leave after a finished write: a journal whose header
    // is zeroed, which SQLite itself takes for no transaction at all.
    const QString journal = database + QStringLiteral("-journal");
    {
        QFile f(journal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(28, '\0') + QByteArray(4068, 'x'));
    }
    const QByteArray dbBefore = digest(database), journalBefore = digest(journal);
    const QString reportFile = home.file(QStringLiteral("raport.rtf"));
    QByteArray err;
    ASSERT_EQ(
        runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(), QStringLiteral("--scope"),
                QString::number(noiseLine), QStringLiteral("--out"), reportFile},
               &err),
        0)
        << err.toStdString();
    EXPECT_FALSE(QString::fromUtf8(err).contains(QStringLiteral("nie została poprawnie zamknięta")))
        << err.toStdString();
    EXPECT_TRUE(contentOf(reportFile).contains("Drukarnia"));
    // The command only read: the database and the file beside it are as they were.
    EXPECT_EQ(digest(database), dbBefore);
    EXPECT_EQ(digest(journal), journalBefore);

    // The program, starting on the database, removes the meaningless file.
    tvx::db::DatabaseModule module;
    tvx::app::registerModules(module);
    module.connectLocal();
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_GT(module.clients().recordCount(), 0);
}

TEST_F(PrintCommandTest, MissingReportSettingsAreTakenFromTheDefaultsWithoutWriting)
{
    const QStringList report{QStringLiteral("report"), QStringLiteral("--home"), home.path(), QStringLiteral("--scope"),
                             QString::number(noiseLine), QStringLiteral("--out")};
    QByteArray err;
    const QString complete = home.file(QStringLiteral("pelne.rtf"));
    ASSERT_EQ(runCli(report + QStringList{complete}, &err), 0) << err.toStdString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("strip"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql : {"DELETE FROM RaportOgolne", "DELETE FROM RaportCialo", "DELETE FROM RaportCialoB",
                                "DELETE FROM RaportMetody"})
            ASSERT_TRUE(q.exec(QLatin1String(sql)));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("strip"));
    const QByteArray before = digest(database);

    const QString fromDefaults = home.file(QStringLiteral("domyslne.rtf"));
    ASSERT_EQ(runCli(report + QStringList{fromDefaults}, &err), 0) << err.toStdString();
    EXPECT_EQ(contentOf(fromDefaults), contentOf(complete));
    EXPECT_EQ(digest(database), before);
}

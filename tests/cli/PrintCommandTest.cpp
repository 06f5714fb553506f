#include "app/ModuleWiring.h"
#include "reports/ReportAssembly.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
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

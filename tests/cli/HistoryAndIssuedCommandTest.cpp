/*
 * Runs the history and report --issued commands on a home prepared in SetUp. SetUp sets a change
 * person and writes LAEQj of the first HALWYNIKI record twice, so the change log holds a change
 * from 87.9 to 84.9. It then gives the first order of ZAKRESZLECENIA a report number and issues
 * that order's report to an RTF file, keeping its bytes. History is read as JSON by table and row
 * key, and as CSV by start date and person, and its argument errors are checked. The report test
 * prints the stored bytes, then changes one stored byte directly in the database and expects a
 * refusal that cites SHA-256.
 */
#include "CliProcess.h"

#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/data/ChangeLogSql.h"
#include "platform/data/Schema.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "reports/IssuedReports.h"
#include "support/TempHome.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using tvx::test::CliRun;
using tvx::test::runCli;

/// A home with the sample data, one order's noise result changed by a named
/// person, and that order's report issued.
class HistoryAndIssuedCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        QString error;
        // The home must be prepared before the database is opened; on failure error says why.
        ASSERT_TRUE(tvx::paths::prepareHome(&error)) << error.toStdString();
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        auto& c = module.connection();
        // Every change below is logged under this person, whom the history --person filter later
        // selects.
        c.setChangePerson(QStringLiteral("Anna Nowak"));
        QSqlQuery q = c.exec(QStringLiteral("SELECT min(NumerRec) FROM HALWYNIKI"));
        ASSERT_TRUE(q.next());
        task = q.value(0).toLongLong();
        // history takes the row's rowid as --key, not its NumerRec, so both are read.
        q = c.exec(QStringLiteral("SELECT rowid FROM HALWYNIKI WHERE NumerRec = ?"), {task});
        ASSERT_TRUE(q.next());
        taskKey = q.value(0).toLongLong();
        // Two updates give two log entries; the newer one goes from 87.9 to 84.9.
        c.exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQj = 87.9 WHERE NumerRec = ?"), {task});
        c.exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQj = 84.9 WHERE NumerRec = ?"), {task});
        q = c.exec(QStringLiteral("SELECT min(NrZlecenia) FROM ZAKRESZLECENIA"));
        ASSERT_TRUE(q.next());
        const qint64 order = q.value(0).toLongLong();
        c.exec(QStringLiteral("UPDATE ZLECENIE SET NumerSprawozdania = 'SB/9/2026' WHERE NumerRec = ?"),
               {order});
        issuedBytes = [&] {
            const QString path = home.file(QStringLiteral("wydane.rtf"));
            // Issues the whole order's report into wydane.rtf and keeps the bytes; if the file
            // cannot be read they stay empty and the report test fails at once.
            tvx::reports::issueReport(c, tvx::reports::ReportTarget::wholeOrder(order), path,
                                      QDate(2026, 12, 14));
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
    }

    tvx::test::TempHome home;
    qint64 task = 0, taskKey = 0;
    QByteArray issuedBytes;
};

TEST_F(HistoryAndIssuedCommandTest, HistoryGivesARecordsChangesAsJsonAndCsv)
{
    const CliRun json =
        runCli({QStringLiteral("history"), QStringLiteral("--home"), home.path(), QStringLiteral("--table"),
                QStringLiteral("HALWYNIKI"), QStringLiteral("--key"), QString::number(taskKey)});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray lines = QJsonDocument::fromJson(json.out).array();
    ASSERT_GE(lines.size(), 2);
    // Entries come newest first, with values as the form's decimal-comma text.
    const QJsonObject newest = lines[0].toObject();
    EXPECT_EQ(newest.value(QStringLiteral("Osoba")).toString(), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(newest.value(QStringLiteral("Pole")).toString(), QStringLiteral("LAEQj"));
    EXPECT_EQ(newest.value(QStringLiteral("Stara")).toString(), QStringLiteral("87,9"));
    EXPECT_EQ(newest.value(QStringLiteral("Nowa")).toString(), QStringLiteral("84,9"));

    const CliRun csv =
        runCli({QStringLiteral("history"), QStringLiteral("--home"), home.path(), QStringLiteral("--from"),
                QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("--person"),
                QStringLiteral("Anna Nowak"), QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QStringList rows = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header, then Anna's three changes newest first: the report number, the LAeq twice.
    ASSERT_EQ(rows.size(), 4) << csv.out.toStdString();
    EXPECT_TRUE(rows[1].contains(QStringLiteral(";ZLECENIE;"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains(QStringLiteral(";NumerSprawozdania;"))) << rows[1].toStdString();
    // rows[1], the newest, is the report number change on ZLECENIE; rows[2] ends with the field,
    // the old value and the new value.
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral(";SB/9/2026"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].endsWith(QStringLiteral(";LAEQj;87,9;84,9"))) << rows[2].toStdString();

    struct Wrong {
        QStringList args;
        int status;
    };
    // A non-numeric key, an impossible date such as 31 February and an unknown format are argument
    // errors ending with 2; asking for the LABORATORIUM table ends with 1 instead.
    const Wrong wrong[] = {
        {{QStringLiteral("--table"), QStringLiteral("HALWYNIKI"), QStringLiteral("--key"),
          QStringLiteral("x")},
         2},
        {{QStringLiteral("--from"), QStringLiteral("31.02.2026")}, 2},
        {{QStringLiteral("--format"), QStringLiteral("xml")}, 2},
        {{QStringLiteral("--table"), QStringLiteral("LABORATORIUM"), QStringLiteral("--key"),
          QStringLiteral("1")},
         1},
    };
    for (const Wrong& w : wrong)
        EXPECT_EQ(
            runCli(QStringList{QStringLiteral("history"), QStringLiteral("--home"), home.path()} + w.args)
                .status,
            w.status)
            << w.args.join(' ').toStdString();
}

TEST_F(HistoryAndIssuedCommandTest, ReportIssuedPrintsTheStoredBytesAndRefusesThemWhenADigestNoLongerMatches)
{
    ASSERT_FALSE(issuedBytes.isEmpty());
    const CliRun out = runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(),
                               QStringLiteral("--issued"), QStringLiteral("SB/9/2026")});
    ASSERT_EQ(out.status, 0) << out.err.toStdString();
    // The output is byte for byte the file written in SetUp.
    EXPECT_EQ(out.out, issuedBytes);
    // An unknown report number ends with 1.
    EXPECT_EQ(runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(),
                      QStringLiteral("--issued"), QStringLiteral("SB/1/1999")})
                  .status,
              1);

    {
        // One byte changed past the program.
        tvx::db::DatabaseModule module;
        tvx::app::registerModules(module);
        module.connectLocal();
        auto& c = module.connection();
        // Run before the UPDATE, these statements from dropKeepingTriggerSql remove what keeps
        // WYDANESPRAWOZDANIA's rows, so the stored content can be overwritten directly.
        for (const QString& sql : tvx::data::dropKeepingTriggerSql(
                 c.dialect(), *c.schema().changeLog().kept(QStringLiteral("WYDANESPRAWOZDANIA"))))
            c.exec(sql);
        QByteArray changed = issuedBytes;
        // The byte three from the end becomes '1' if it was '0' and '0' otherwise, so it always
        // differs while the length stays the same.
        changed[changed.size() - 3] = changed[changed.size() - 3] == '0' ? '1' : '0';
        c.exec(QStringLiteral("UPDATE WYDANESPRAWOZDANIA SET Tresc = ? WHERE Numer = 'SB/9/2026'"),
               {changed});
    }
    const CliRun tampered = runCli({QStringLiteral("report"), QStringLiteral("--home"), home.path(),
                                    QStringLiteral("--issued"), QStringLiteral("SB/9/2026")});
    // The stored digest no longer matches: exit 1, nothing on stdout, and stderr names SHA-256.
    EXPECT_EQ(tampered.status, 1);
    EXPECT_TRUE(tampered.out.isEmpty()) << "nothing of a changed report is printed";
    EXPECT_TRUE(tampered.err.contains(QStringLiteral("SHA-256"))) << tampered.err.toStdString();
}

} // namespace

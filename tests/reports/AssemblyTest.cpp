#include "ReportsFixture.h"

#include "db/DatabaseCopy.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportFragments.h"

using tvx::reports::assembleReport;
using tvx::reports::ReportResult;
using tvx::reports::ReportTarget;

namespace {

class AssemblyTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        order = prepareSampleOrder(connection());
    }
    /// The sample order with a report number and two calibrations of its meter.
    static qint64 prepareSampleOrder(tvx::data::Connection& c)
    {
        QSqlQuery q = c.exec(QStringLiteral("SELECT NrZlecenia FROM ZAKRESZLECENIA ORDER BY NumerRec LIMIT 1"));
        const qint64 sample = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        c.exec(QStringLiteral("UPDATE ZLECENIE SET NumerSprawozdania = 'SB/12/2026' WHERE NumerRec = ?"), {sample});
        for (const auto& [date, certificate] : {std::pair{QDate(2025, 3, 3), QStringLiteral("AP-118/2025")},
                                                std::pair{QDate(2026, 3, 2), QStringLiteral("AP-207/2026")}})
            c.exec(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, NrSwiadectwa, DataWzorcow, Sprawny) "
                                  "SELECT NumerRec, ?, ?, 1 FROM WYPOSAZENIE WHERE Nazwa = ?"),
                   {certificate, date.toString(Qt::ISODate), QStringLiteral("Miernik poziomu dźwięku klasy 1")});
        return sample;
    }
    QString field(const QString& table, const QString& name, qint64 key)
    {
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE NumerRec = ?").arg(name, table), {key}).toString();
    }

    qint64 order = 0;
};

TEST_P(AssemblyTest, SampleOrderReportIsOneBalancedCp1250DocumentWithTheOrdersData)
{
    const QString path = reportPath();
    const ReportResult result = assembleReport(*module, ReportTarget::wholeOrder(order), path);

    const QByteArray bytes = readBytes(path);
    const QString text = readReport(path);
    const tvx::rtf::RtfCheck check = tvx::rtf::RtfScanner::checkDocument(text);
    EXPECT_TRUE(check.ok) << check.problem.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("{\\rtf1")), 1);
    const qint64 client =
        value(QStringLiteral("SELECT NrKlienta FROM ZLECENIE WHERE NumerRec = ?"), {order}).toLongLong();
    const QString clientName = field(QStringLiteral("KLIENT"), QStringLiteral("NazwaPelna"), client);
    // Escaping mode 0: Polish letters are single cp1250 bytes.
    EXPECT_TRUE(bytes.contains(tvx::toCp1250(clientName))) << clientName.toStdString();
    for (const QString& expected :
         {field(QStringLiteral("ZLECENIE"), QStringLiteral("NumerEwidencyjnyZlecania"), order),
          QStringLiteral("SB/12/2026"), QStringLiteral("- Hałas"),
          QStringLiteral("Czynnik chemiczny - Toluen"), QStringLiteral("Miernik poziomu dźwięku klasy 1"),
          QStringLiteral("02.03.2026"), QStringLiteral("AP-207/2026"), QStringLiteral("PN-EN ISO 9612:2011")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    for (const QString& name :
         column(QStringLiteral("SELECT DISTINCT P.ImieNazwisko FROM PERSONELZLEC P JOIN "
                               "ZAKRESZLECENIA Z ON (P.NrZlecZakr = Z.NumerRec) WHERE Z.NrZlecenia = ?"),
                {order}))
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    const QStringList named = tvx::reports::namedFragments();
    for (const QString& used : result.fragments)
        EXPECT_TRUE(named.contains(used)) << used.toStdString();
    EXPECT_TRUE(result.messages.isEmpty()) << result.messages.join(QLatin1Char('|')).toStdString();
}

TEST_P(AssemblyTest, MarginsAndFontOfTheSettingsReachEverySection)
{
    const struct {
        const char* field;
        double cm;
        const char* word; ///< the section form; the document form is checked on the opening
        int twips;
    } margins[] = {{"MarginesPionowaLewy", 2.5, "marglsxn", 1417},
                   {"MarginesPionowaPrawy", 1.5, "margrsxn", 850},
                   {"MarginesPionowaGora", 3, "margtsxn", 1701},
                   {"MarginesPionowaDol", 1, "margbsxn", 567}};
    for (const auto& m : margins)
        setSetting(QStringLiteral("RaportOgolne"), QLatin1String(m.field), m.cm);
    setSetting(QStringLiteral("RaportOgolne"), QStringLiteral("CzcionkaTyp"),
               QStringLiteral("Liberation Serif"));
    const QString path = reportPath();
    assembleReport(connection(), ReportTarget::wholeOrder(order), path);
    const QString text = readReport(path);
    EXPECT_TRUE(text.contains(QStringLiteral("\\margl1417\\margr850\\margt1701\\margb567")));
    const qsizetype sections = text.count(QStringLiteral("\\sectd"));
    EXPECT_GT(sections, 1);
    for (const auto& m : margins)
        EXPECT_EQ(text.count(QStringLiteral("\\%1%2").arg(QLatin1String(m.word)).arg(m.twips)), sections)
            << m.word;
    EXPECT_TRUE(text.contains(QStringLiteral("Liberation Serif;")));
    EXPECT_FALSE(text.contains(QStringLiteral("Arial")));
}

/// The same order assembled from the server's database and from a local
/// SQLite one, both made by the program with its sample data.
using AssemblyOnTheServerTest = AssemblyTest;

TEST_P(AssemblyOnTheServerTest, TheSampleReportIsTheSameDocumentAsFromTheLocalDatabase)
{
    const QString fromServer = reportPath(QStringLiteral("serwer.rtf"));
    assembleReport(*module, ReportTarget::wholeOrder(order), fromServer);

    tvx::db::DatabaseModule local(QStringLiteral("Lokalna"));
    declare(local);
    tvx::AppSettings localSettings;
    local.connectAtStart(localSettings, ui);
    ASSERT_FALSE(local.connection().dialect().isPostgres());
    const qint64 localOrder = prepareSampleOrder(local.connection());
    ASSERT_EQ(localOrder, order);
    const QString fromFile = reportPath(QStringLiteral("lokalna.rtf"));
    assembleReport(local, ReportTarget::wholeOrder(localOrder), fromFile);

    const QByteArray a = readBytes(fromServer), b = readBytes(fromFile);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(a == b) << "the reports differ from byte " << [&] {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const QString where = QString::number(i) + QStringLiteral(": ") + QString::fromLatin1(a.mid(i, 80)) +
                              QStringLiteral(" | ") + QString::fromLatin1(b.mid(i, 80));
        return where.toStdString();
    }();
}

/// A laboratory moving to the server: its local database copied into an
/// empty schema there, then opened by the program as any server database.
TEST_P(AssemblyOnTheServerTest, TheReportFromTheServerCopyOfALocalDatabaseIsTheSameDocument)
{
    tvx::db::DatabaseModule local(QStringLiteral("Lokalna"));
    declare(local);
    tvx::AppSettings localSettings;
    local.connectAtStart(localSettings, ui);
    ASSERT_FALSE(local.connection().dialect().isPostgres());
    const qint64 localOrder = prepareSampleOrder(local.connection());
    // A client deleted before the move leaves a gap in the keys.
    local.connection().exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona) VALUES ('Usunięty')"));
    local.connection().exec(QStringLiteral("DELETE FROM KLIENT WHERE NazwaSkrocona = 'Usunięty'"));

    tvx::test::ServerSchema empty;
    QFile ini(tvx::paths::engineIniFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(empty.aliasIni());
    ini.close();
    tvx::AppSettings serverSettings;
    serverSettings.useAlias = true;
    {
        tvx::db::DatabaseModule target(QStringLiteral("Kopia"));
        declare(target);
        target.connectEmptyTarget(serverSettings);
        ASSERT_TRUE(target.connection().dialect().isPostgres());
        tvx::db::copyDatabase(local.connection(), target.connection(), target.schema());
    }
    tvx::db::DatabaseModule copy(QStringLiteral("Kopia"));
    declare(copy);
    copy.connectAtStart(serverSettings, ui);
    ASSERT_TRUE(copy.connection().dialect().isPostgres()) << ui.texts().join('|').toStdString();

    const QString fromFile = reportPath(QStringLiteral("lokalna.rtf"));
    const QString fromCopy = reportPath(QStringLiteral("kopia.rtf"));
    assembleReport(local, ReportTarget::wholeOrder(localOrder), fromFile);
    assembleReport(copy, ReportTarget::wholeOrder(localOrder), fromCopy);
    const QByteArray a = readBytes(fromFile), b = readBytes(fromCopy);
    ASSERT_GT(a.size(), 10000);
    EXPECT_TRUE(a == b) << "the reports differ from byte " << [&] {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const QString where = QString::number(i) + QStringLiteral(": ") + QString::fromLatin1(a.mid(i, 80)) +
                              QStringLiteral(" | ") + QString::fromLatin1(b.mid(i, 80));
        return where.toStdString();
    }();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, AssemblyTest, tvx::test::kBothEngines, tvx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Server, AssemblyOnTheServerTest, ::testing::Values(tvx::data::Engine::Postgres),
                         tvx::test::engineName);

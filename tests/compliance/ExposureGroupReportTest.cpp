// A group whose series the order completed gets its table in the order's test
// report, after the domains' tables: the group, its limit, the test's figures
// and verdict, the next measurement and its results; the same on both engines.
#include "reports/ReportsFixture.h"

#include "compliance/ExposureGroupReport.h"
#include "compliance/ExposureGroupSchema.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportFragments.h"

#include <QFile>

using namespace tvx;

namespace {

class ExposureGroupReportTest : public test::ReportsFixture {
protected:
    void declare(db::DatabaseModule& database) override
    {
        ReportsFixture::declare(database);
        compliance::addExposureGroupTables(database.schema());
        compliance::addExposureGroupRules(database.connection());
        compliance::registerGroupReportTables();
    }
    qint64 group(qint64 order, const QString& name, std::initializer_list<double> values)
    {
        const qint64 client =
            value(QStringLiteral("SELECT NrKlienta FROM ZLECENIE WHERE NumerRec = ?"), {order}).toLongLong();
        const qint64 g =
            insert(QStringLiteral("INSERT INTO GRUPYNARAZENIA (NrKlienta, Nazwa, Opis, Czynnik, Rodzaj, NDS, "
                                  "Jednostka, NrZlecenia, DataOceny) VALUES (?, ?, 'Lakiernicy hali 2', "
                                  "'Toluen', 'NDS', 100, 'mg/m3', ?, '2026-03-31')"),
                   {client, name, order});
        int day = 1;
        for (double v : values)
            insert(
                QStringLiteral(
                    "INSERT INTO GRUPYNARAZENIAWYNIKI (NrGrupy, DataPomiaru, Osoba, Wynik, PonizejGO, "
                    "ZrodloOpis) VALUES (?, ?, ?, ?, 0, 'wpisany recznie')"),
                {g, QDate(2026, 1, day).toString(Qt::ISODate), QStringLiteral("Pracownik %1").arg(day), v}),
                ++day;
        return g;
    }
};

TEST_P(ExposureGroupReportTest, TheOrderThatCompletedTheSeriesReportsTheGroupsAssessment)
{
    const qint64 order = sampleOrder();
    group(order, QStringLiteral("Malarze"), {12.4, 18.9, 9.7, 22.1, 15.3, 31.0, 2.5, 14.2});
    const QString path = reportPath();
    reports::assembleReport(*module, reports::ReportTarget::wholeOrder(order), path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    const QString text = readReport(path);
    for (const char* expected :
         {"Malarze", "Toluen", "NDS = 100 mg/m3", "Liczba wynik", "UR = 2,687", "UT = 2,072 (dla 8 wynik",
          "62,73 mg/m3", "31.03.2028", "Pracownik 1", "12,4", "wpisany recznie"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("<GRUPA"))) << "a placeholder was left unfilled";
    EXPECT_FALSE(text.contains(QStringLiteral("<NRTABELI>")));
    // Another order's report says nothing of the group.
    const qint64 other = makeOrder(QStringLiteral("Inny klient"), QStringLiteral("99/2026"));
    addLine(other, QStringLiteral("CD"));
    reports::assembleReport(*module, reports::ReportTarget::wholeOrder(other),
                            reportPath(QStringLiteral("inny.rtf")));
    EXPECT_FALSE(readReport(reportPath(QStringLiteral("inny.rtf"))).contains(QStringLiteral("Malarze")));
}

TEST(ExposureGroupFragments, AreShippedAndNamedWithTheOthers)
{
    compliance::registerGroupReportTables();
    const QStringList named = reports::namedFragments();
    for (const QString& f : compliance::groupReportFragments()) {
        EXPECT_TRUE(named.contains(f)) << f.toStdString();
        QFile file(QStringLiteral(TERVENIX_SOURCE_RESOURCES) + QStringLiteral("/SZABLONY/") + f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.toStdString();
        const QByteArray body = file.readAll();
        EXPECT_EQ(body.count('{'), body.count('}')) << f.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ExposureGroupReportTest, test::kBothEngines, test::engineName);

} // namespace

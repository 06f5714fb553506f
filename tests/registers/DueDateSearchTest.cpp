#include "equipment/EquipmentFixture.h"

#include "platform/data/Query.h"
#include "platform/data/Schema.h"
#include "registers/DueDateForm.h"
#include "registers/DueDateSearch.h"
#include "registers/RegisterDomainTexts.h"

#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>
#include <vector>

namespace {

using tvx::registers::gatherDueLines;

class DueDateSearchTest : public tvx::test::EquipmentFixture {
protected:
    void SetUp() override
    {
        EquipmentFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        client = insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Huta O''Brien', 'Adres')"));
    }

    qint64 method(const QString& domain)
    {
        return insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko) VALUES (?, 'Czynnik', 'Cz')"),
                      {domain});
    }
    /// A scope line of `method` on a new order of the client, with one position tested on `tested`.
    qint64 line(qint64 methodKey, const QString& table, const QDate& tested, const QString& ratioField = {},
                const QVariant& ratio = {})
    {
        const qint64 order = insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, NumerEwidencyjnyZlecania, "
                                                   "DataPrzyjecia) VALUES (?, ?, ?)"),
                                    {client, QStringLiteral("Z/%1").arg(++orders), tested.toString(Qt::ISODate)});
        const qint64 scope = insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                                    {order, methodKey});
        if (ratioField.isEmpty())
            insert(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan) VALUES (?, ?)").arg(table),
                   {scope, tested.toString(Qt::ISODate)});
        else
            insert(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan, %2) VALUES (?, ?, ?)").arg(table, ratioField),
                   {scope, tested.toString(Qt::ISODate), ratio});
        return scope;
    }
    /// The scope lines due within `days` of `today`.
    QList<qint64> due(int days)
    {
        const tvx::data::Schema& schema = module->schema();
        std::vector<int> progress;
        const auto q = gatherDueLines(
            connection(), today.addDays(days),
            [&schema](const QString& t, const QString& f) {
                const tvx::data::TableDef* def = schema.table(t);
                return def && def->field(f);
            },
            [&progress](int done, int total) { progress.push_back(done * 100 / total); });
        EXPECT_FALSE(progress.empty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.empty() ? 0 : progress.back(), 100);
        tvx::data::Query query(connection(), q.sql);
        query.open();
        QList<qint64> out;
        for (query.first(); !query.eof(); query.next())
            if (query.field(QStringLiteral("NazwaSkrocona")).asString() == QStringLiteral("Huta O'Brien"))
                out << query.field(QStringLiteral("NumerRec")).asInt64();
        return out;
    }

    const QDate today{2026, 12, 13};
    qint64 client = 0;
    int orders = 0;
};

TEST_P(DueDateSearchTest, ARatioAboveOneHalfIsDueAfterAYearAndALowerOneAfterTwo)
{
    const qint64 high = line(method(QStringLiteral("HS")), QStringLiteral("HALZLEC"), today.addDays(-400),
                             QStringLiteral("KLEX8h"), 0.8);
    const qint64 low = line(method(QStringLiteral("HS")), QStringLiteral("HALZLEC"), today.addDays(-400),
                            QStringLiteral("KLEX8h"), 0.3);
    line(method(QStringLiteral("HS")), QStringLiteral("HALZLEC"), today.addDays(-1000), QStringLiteral("KLEX8h"), 0.19);
    const qint64 chemical = line(method(QStringLiteral("CD")), QStringLiteral("CHEMDIZLEC"), today.addDays(-800),
                                 QStringLiteral("KCw"), 0.1);
    line(method(QStringLiteral("CD")), QStringLiteral("CHEMDIZLEC"), today.addDays(-800), QStringLiteral("KCw"), 0.09);
    const qint64 hot = line(method(QStringLiteral("MG")), QStringLiteral("MIKGOZLEC"), today.addDays(-300));

    EXPECT_EQ(due(0), (QList<qint64>{chemical, high}));
    // The hot environment is due a year after its test, whatever its result: 300 + 66 days.
    EXPECT_EQ(due(65), (QList<qint64>{chemical, high}));
    EXPECT_EQ(due(66), (QList<qint64>{chemical, high, hot}));
    // 400 + 330 = 730 is not beyond two years; 331 is.
    EXPECT_EQ(due(330), (QList<qint64>{chemical, high, hot}));
    EXPECT_EQ(due(331), (QList<qint64>{chemical, high, low, hot}));
}

TEST_P(DueDateSearchTest, AnExposureGroupIsDueByTheDateOfItsNextMeasurement)
{
    insert(QStringLiteral("INSERT INTO GRUPYNARAZENIA (NrKlienta, Nazwa, Czynnik, Rodzaj, NDS, TerminPomiaru) "
                          "VALUES (?, 'Lakiernicy', 'Toluen', 'NDS', 100, ?)"),
           {client, today.addDays(10).toString(Qt::ISODate)});
    insert(QStringLiteral("INSERT INTO GRUPYNARAZENIA (NrKlienta, Nazwa, Czynnik, Rodzaj, NDS) "
                          "VALUES (?, 'Bez terminu', 'Toluen', 'NDS', 100)"),
           {client});
    auto groups = [this](int days) {
        const tvx::data::Schema& schema = module->schema();
        const auto q = gatherDueLines(connection(), today.addDays(days), [&schema](const QString& t, const QString& f) {
            const tvx::data::TableDef* def = schema.table(t);
            return def && def->field(f);
        });
        tvx::data::Query query(connection(), q.sql);
        query.open();
        QStringList out;
        for (query.first(); !query.eof(); query.next())
            out << query.field(QStringLiteral("CechaKrotko")).asString() + QLatin1Char('/') +
                       query.field(QStringLiteral("Dziedzina")).asString();
        return out;
    };
    EXPECT_TRUE(groups(9).isEmpty());
    EXPECT_EQ(groups(10), (QStringList{QStringLiteral("Toluen - grupa Lakiernicy/CD")}));
}

TEST_P(DueDateSearchTest, OnlyTheLatestLineOfAClientsMethodIsJudged)
{
    const qint64 noise = method(QStringLiteral("HS"));
    line(noise, QStringLiteral("HALZLEC"), today.addDays(-900), QStringLiteral("KLEX8h"), 0.9);
    EXPECT_EQ(due(0).size(), 1);
    line(noise, QStringLiteral("HALZLEC"), today.addDays(-30), QStringLiteral("KLEX8h"), 0.9);
    EXPECT_TRUE(due(0).isEmpty());
}

TEST_P(DueDateSearchTest, TheFormShowsTheSearchProgressAndTheDueClients)
{
    const qint64 noise = method(QStringLiteral("HS"));
    line(noise, QStringLiteral("HALZLEC"), today.addDays(-900), QStringLiteral("KLEX8h"), 0.9);
    const tvx::data::Schema& schema = module->schema();
    tvx::registers::DueDateForm form(
        connection(),
        [&schema](const QString& t, const QString& f) {
            const tvx::data::TableDef* def = schema.table(t);
            return def && def->field(f);
        },
        today);
    auto* bar = form.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(form.query().recordCount(), 1);
    EXPECT_EQ(form.query().field(QStringLiteral("NazwaSkrocona")).asString(), QStringLiteral("Huta O'Brien"));
    // A second search replaces the first list instead of adding to it.
    form.daysEdit()->setText(QStringLiteral("30"));
    form.search();
    EXPECT_EQ(form.query().recordCount(), 1);
}

TEST(RegisterDomainTextsTest, EachRegisterNamesTheDomainsItsOwnWay)
{
    EXPECT_EQ(tvx::registers::orderRegisterDomainText(QStringLiteral("CS")),
              QStringLiteral("Badania chemiczne,  metoda stacjonarna."));
    EXPECT_EQ(tvx::registers::sampleRegisterDomainText(QStringLiteral("IC")), QStringLiteral("Clo."));
    EXPECT_EQ(tvx::registers::dueDateDomainText(QStringLiteral("HZ")),
              QStringLiteral("Emisja hałasu do środowiska od instalacji"));
    EXPECT_EQ(tvx::registers::dueDateDomainText(QStringLiteral("XX")), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, DueDateSearchTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace

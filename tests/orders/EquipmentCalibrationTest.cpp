#include "OrdersFixture.h"

#include "orders/ScopeEquipmentCalibration.h"
#include "platform/data/PolishText.h"
#include "platform/data/Query.h"

#include <algorithm>

using tvx::orders::ScopeEquipmentCalibration;
using tvx::orders::scopeEquipmentCalibrations;

namespace {

class EquipmentCalibrationTest : public tvx::test::OrdersFixture {};

TEST_F(EquipmentCalibrationTest, EachItemOfTheLineComesWithItsLatestCalibration)
{
    struct Item {
        QString name;
        QString serial;
        QList<QDate> calibrations;
        QString before, after;
        QVariant workingAfter;
    };
    const QList<Item> items{
        {QStringLiteral("Miernik SVAN 971"),
         QStringLiteral("SN-100"),
         {QDate(2024, 1, 10), QDate(2025, 3, 5), QDate(2023, 12, 30)},
         QStringLiteral("94,0 dB"),
         QStringLiteral("94,1 dB"),
         true},
        {QStringLiteral("Kalibrator akustyczny"),
         QStringLiteral("SN-200"),
         {},
         QStringLiteral("zgodny"),
         {},
         {}},
        {QStringLiteral("Łącznik pomiarowy"),
         QStringLiteral("SN-300"),
         {QDate(2022, 6, 1)},
         {},
         QStringLiteral("niezgodny"),
         false},
    };
    const qint64 client = makeClient(QStringLiteral("Klient"));
    const qint64 order = makeOrder(client, QStringLiteral("41/2026"));
    const qint64 method = makeMethod(QStringLiteral("HS"), QStringLiteral("Hałas"));
    const qint64 line = makeScopeLine(order, method);
    for (const Item& it : items) {
        const qint64 key = makeEquipment(it.name, QStringLiteral("E-") + it.serial, it.serial);
        for (const QDate& d : it.calibrations)
            calibrate(key, d);
        assignEquipment(line, key, it.before, it.after, it.workingAfter);
    }
    // Equipment of another line is not listed.
    const qint64 otherLine =
        makeScopeLine(order, makeMethod(QStringLiteral("OS"), QStringLiteral("Oświetlenie")));
    const qint64 luxmeter =
        makeEquipment(QStringLiteral("Luksomierz"), QStringLiteral("E-9"), QStringLiteral("SN-9"));
    calibrate(luxmeter, QDate(2026, 1, 1));
    assignEquipment(otherLine, luxmeter);

    const QList<ScopeEquipmentCalibration> rows = scopeEquipmentCalibrations(module->connection(), line);
    ASSERT_EQ(rows.size(), items.size());
    QStringList expectedOrder;
    for (const Item& it : items)
        expectedOrder << it.name;
    std::sort(expectedOrder.begin(), expectedOrder.end(),
              [](const QString& a, const QString& b) { return tvx::data::polish::compare(a, b) < 0; });
    for (int i = 0; i < rows.size(); ++i) {
        const ScopeEquipmentCalibration& row = rows[i];
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(row.name, expectedOrder[i]);
        const auto it =
            std::find_if(items.begin(), items.end(), [&](const Item& x) { return x.name == row.name; });
        ASSERT_NE(it, items.end());
        EXPECT_EQ(row.serialNumber, it->serial);
        const QDate latest = it->calibrations.isEmpty()
                                 ? QDate()
                                 : *std::max_element(it->calibrations.begin(), it->calibrations.end());
        EXPECT_EQ(row.latestCalibration, latest);
        EXPECT_EQ(row.checkBefore, it->before);
        EXPECT_EQ(row.checkAfter, it->after);
        EXPECT_EQ(row.workingAfter.has_value(), !it->workingAfter.isNull());
        if (row.workingAfter) {
            EXPECT_EQ(*row.workingAfter, it->workingAfter.toBool());
        }
    }
}

TEST_F(EquipmentCalibrationTest, TheQueryFollowsTheCurrentScopeLine)
{
    const qint64 client = makeClient(QStringLiteral("Klient"));
    const qint64 order = makeOrder(client, QStringLiteral("42/2026"));
    const qint64 first = makeScopeLine(order, makeMethod(QStringLiteral("HS"), QStringLiteral("Hałas")));
    const qint64 second =
        makeScopeLine(order, makeMethod(QStringLiteral("OS"), QStringLiteral("Oświetlenie")));
    const qint64 meter = makeEquipment(QStringLiteral("Miernik"), QStringLiteral("E-1"));
    const qint64 luxmeter = makeEquipment(QStringLiteral("Luksomierz"), QStringLiteral("E-2"));
    assignEquipment(first, meter);
    assignEquipment(second, luxmeter);
    goTo(client, order);

    auto query = tvx::orders::makeScopeEquipmentCalibrationQuery(module->connection());
    query->setMaster(&module->scopeLines(), {{QStringLiteral("NumerRec"), QStringLiteral("NumerRec")}});
    query->open();
    for (const auto& [line, name] :
         {std::pair{first, QStringLiteral("Miernik")}, std::pair{second, QStringLiteral("Luksomierz")}}) {
        ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));
        ASSERT_EQ(query->recordCount(), 1);
        EXPECT_EQ(query->field(QStringLiteral("Nazwa")).asString(), name);
        EXPECT_TRUE(query->field(QStringLiteral("DataWzorcow")).isNull());
    }
}

} // namespace

#include "OrdersFixture.h"

#include "orders/OrderRules.h"
#include "platform/data/DatabaseError.h"

using tvx::data::Table;

namespace {

class OrderRulesTest : public tvx::test::OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        tvx::orders::addOrderRules(module->connection());
        huta = makeClient(QStringLiteral("Huta Łabędy"));
        kopalnia = makeClient(QStringLiteral("Kopalnia Bolesław"));
        first = makeOrder(huta, QStringLiteral("A-7/2026"));
        second = makeOrder(kopalnia, QStringLiteral("A-8/2026"));
    }

    /// Posts `number` into a new order of the mine (new) or into its order A-8/2026.
    /// Returns the refusal's text, empty when the order was posted.
    QString post(bool adding, const QString& number)
    {
        Table orders(module->connection(), QStringLiteral("ZLECENIE"));
        orders.open();
        if (adding) {
            orders.append();
            orders.field(QStringLiteral("NrKlienta")).setValue(kopalnia);
            orders.field(QStringLiteral("SposobZgloszenia")).setValue(QStringLiteral("Osobiście"));
            orders.field(QStringLiteral("DataPrzyjecia")).setValue(QDate(2026, 12, 2));
        } else {
            EXPECT_TRUE(orders.locate(QStringLiteral("NumerRec"), second));
            orders.edit();
            orders.field(QStringLiteral("Uwagi")).setValue(QStringLiteral("poprawione"));
        }
        orders.field(QStringLiteral("NumerEwidencyjnyZlecania")).setValue(number);
        try {
            orders.post();
        } catch (const tvx::data::DatabaseError& e) {
            EXPECT_TRUE(orders.isEditing()) << "a refused order stays in the form with what was typed";
            EXPECT_EQ(orders.field(QStringLiteral("NumerEwidencyjnyZlecania")).asString(), number);
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    qint64 huta = 0, kopalnia = 0, first = 0, second = 0;
};

} // namespace

TEST_F(OrderRulesTest, ANumberOfAnotherOrderIsRefusedOnPosting)
{
    struct Case {
        const char* what;
        bool adding;
        QString number;
        bool refused;
    };
    const Case cases[] = {
        {"new order, number of another client's order", true, QStringLiteral("A-7/2026"), true},
        {"new order, same number with spaces around", true, QStringLiteral(" A-7/2026 "), true},
        {"new order, a number of its own", true, QStringLiteral("A-9/2026"), false},
        {"edited order takes another order's number", false, QStringLiteral("A-7/2026"), true},
        {"edited order keeps its own number", false, QStringLiteral("A-8/2026"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int orders = count(QStringLiteral("ZLECENIE"));
        const QString refusal = post(c.adding, c.number);
        if (c.refused) {
            EXPECT_EQ(
                refusal.toStdString(),
                QStringLiteral("Numer zlecenia \"A-7/2026\" ma już inne zlecenie (klient: Huta Łabędy). "
                               "Każde zlecenie musi mieć własny numer: wpisz inny numer zlecenia.")
                    .toStdString());
            EXPECT_EQ(count(QStringLiteral("ZLECENIE")), orders);
            EXPECT_EQ(
                count(QStringLiteral("ZLECENIE"), QStringLiteral("NumerEwidencyjnyZlecania = 'A-8/2026'")),
                1);
        } else {
            EXPECT_EQ(refusal.toStdString(), "");
            EXPECT_EQ(count(QStringLiteral("ZLECENIE")), orders + (c.adding ? 1 : 0));
        }
    }
}

TEST_F(OrderRulesTest, AnOlderRepeatedNumberStillLetsItsOrdersBeEdited)
{
    // A database from before the rule may hold the number twice.
    makeOrder(kopalnia, QStringLiteral("A-7/2026"));
    Table orders(module->connection(), QStringLiteral("ZLECENIE"));
    orders.open();
    ASSERT_TRUE(orders.locate(QStringLiteral("NumerRec"), first));
    orders.edit();
    orders.field(QStringLiteral("Uwagi")).setValue(QStringLiteral("termin przesunięty"));
    EXPECT_NO_THROW(orders.post());
    EXPECT_EQ(count(QStringLiteral("ZLECENIE"), QStringLiteral("Uwagi = 'termin przesunięty'")), 1);
}

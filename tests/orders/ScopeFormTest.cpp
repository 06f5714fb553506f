#include "OrdersFixture.h"

#include "db/DomainNames.h"
#include "orders/MethodDetailsView.h"
#include "orders/OrderScope.h"
#include "orders/ScopeForm.h"
#include "platform/widgets/DbGrid.h"

#include <QPushButton>

using tvx::Interaction;
using tvx::orders::ScopeForm;

namespace {

const QString kDeleteLine =
    QStringLiteral("Czy na pewno chcesz usunąć czynnik i wszystkie związane z nim dane jak wyniki badań.");

class ScopeFormTest : public tvx::test::OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        client = makeClient(QStringLiteral("Odlewnia Testowa"));
        order = makeOrder(client, QStringLiteral("21/2026"));
        noise = makeMethod(QStringLiteral("HS"), QStringLiteral("Hałas"));
        dust = makeMethod(QStringLiteral("PD"), QStringLiteral("Pył całkowity"));
        module->methods().refresh();
        goTo(client, order);
    }
    static void chooseMethod(ScopeForm& form, qint64 method)
    {
        ASSERT_TRUE(form.methodList().locate(QStringLiteral("NumerRec"), method));
    }
    int linesOf(qint64 anOrder, qint64 method)
    {
        return count(QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("NrZlecenia = ? AND NrMetody = ?"),
                     {anOrder, method});
    }

    qint64 client = 0, order = 0, noise = 0, dust = 0;
};

TEST_F(ScopeFormTest, AddingAMethodTwiceToOneOrderIsRefusedAndLeavesOneLine)
{
    ScopeForm form(*module);
    chooseMethod(form, noise);
    form.addButton()->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(linesOf(order, noise), 1);
    EXPECT_EQ(module->scopeLines().field(QStringLiteral("Zwiozek")).asString(), QStringLiteral("Hałas"));

    form.addButton()->click();
    EXPECT_EQ(errors, QStringList{tvx::orders::duplicateMethodText()});
    EXPECT_EQ(errors[0],
              QStringLiteral("Metoda znajduje się w zakresie zlecenia, wybierz inną metodę do zakresu "
                             "zlecenia."));
    EXPECT_EQ(linesOf(order, noise), 1);
    EXPECT_EQ(module->scopeLines().recordCount(), 1);
    EXPECT_FALSE(module->scopeLines().isEditing());
}

TEST_F(ScopeFormTest, TheSameMethodMayBeInOtherOrders)
{
    const qint64 other = makeOrder(client, QStringLiteral("22/2026"));
    makeScopeLine(other, noise);
    goTo(client, order);
    ScopeForm form(*module);
    chooseMethod(form, noise);
    form.addButton()->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linesOf(order, noise), 1);
    EXPECT_EQ(linesOf(other, noise), 1);
}

TEST_F(ScopeFormTest, ALineAddedWithoutAnOrderIsRefusedAndLeavesNothingBehind)
{
    const qint64 lonely = makeClient(QStringLiteral("Bez zleceń"));
    goTo(lonely);
    ASSERT_TRUE(module->orders().isEmpty());
    const int lines = count(QStringLiteral("ZAKRESZLECENIA"));
    ScopeForm form(*module);
    chooseMethod(form, dust);
    form.addButton()->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("NrZlecenia"))) << errors[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("ZAKRESZLECENIA")), lines);
    EXPECT_FALSE(module->scopeLines().isEditing());
    EXPECT_TRUE(module->scopeLines().isEmpty());
}

TEST_F(ScopeFormTest, ALineShowsItsMethodsFieldsAsTheyAreNow)
{
    // Two orders of two clients use the method; renaming it renames both lines.
    const qint64 otherClient = makeClient(QStringLiteral("Stolarnia Testowa"));
    const qint64 otherOrder = makeOrder(otherClient, QStringLiteral("23/2026"));
    makeScopeLine(order, noise);
    makeScopeLine(otherOrder, noise);
    module->methods().refresh();
    ASSERT_TRUE(module->methods().locate(QStringLiteral("NumerRec"), noise));
    module->methods().edit();
    module->methods().field(QStringLiteral("CechaKrotko")).setValue(QStringLiteral("Hałas ustalony"));
    module->methods().field(QStringLiteral("Opis")).setValue(QStringLiteral("Nowy opis"));
    module->methods().post();

    for (const auto& [aClient, anOrder] : {std::pair{client, order}, std::pair{otherClient, otherOrder}}) {
        goTo(aClient, anOrder);
        ScopeForm form(*module);
        ASSERT_EQ(module->scopeLines().recordCount(), 1);
        EXPECT_EQ(module->scopeLines().field(QStringLiteral("Zwiozek")).asString(),
                  QStringLiteral("Hałas ustalony"));
        EXPECT_EQ(form.scopeGrid()->model()->index(0, 1).data().toString(), QStringLiteral("Hałas ustalony"));
        const QStringList details = form.scopeDetails()->shownTexts();
        ASSERT_EQ(details.size(), 6);
        EXPECT_EQ(details[0], tvx::db::domainName(QStringLiteral("HS")));
        EXPECT_EQ(details[1], QStringLiteral("Hałas ustalony"));
        EXPECT_EQ(details[2], QStringLiteral("Nowy opis"));
        EXPECT_EQ(details[3], QStringLiteral("Pomiar stacjonarny"));
        EXPECT_EQ(details[5], QStringLiteral("0,5"));
    }
}

TEST_F(ScopeFormTest, TheMethodListUsesShortDomainNamesAndTheDetailsTheFullOnes)
{
    ScopeForm form(*module);
    chooseMethod(form, dust);
    const int row = form.methodList().recNo() - 1;
    EXPECT_EQ(form.methodGrid()->model()->index(row, 0).data().toString(),
              QStringLiteral("Pyły, met. dozymetrii indywidualnej"));
    EXPECT_EQ(form.methodDetails()->shownTexts().value(0), tvx::db::domainName(QStringLiteral("PD")));
    EXPECT_EQ(form.methodDetails()->shownTexts().value(1), QStringLiteral("Pył całkowity"));
    chooseMethod(form, noise);
    EXPECT_EQ(form.methodGrid()->model()->index(form.methodList().recNo() - 1, 0).data().toString(),
              tvx::db::domainName(QStringLiteral("HS")));
}

TEST_F(ScopeFormTest, RemovingALineAsksAndOnlyYesRemovesItWithItsStaffAndEquipment)
{
    const qint64 item = makeEquipment(QStringLiteral("Miernik poziomu dźwięku"), QStringLiteral("E-1"));
    const qint64 kept = makeScopeLine(order, dust);
    const qint64 line = makeScopeLine(order, noise);
    for (qint64 l : {kept, line}) {
        assignStaff(l, QStringLiteral("Jan Kowalski"));
        assignEquipment(l, item);
    }
    goTo(client, order);
    ScopeForm form(*module);
    ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));

    struct Step {
        int answer;
        int linesLeft;
    };
    for (const Step& step : {Step{Interaction::No, 1}, Step{Interaction::First, 0}}) {
        ui.clear();
        ui.answerKomunikat(step.answer);
        form.removeButton()->click();
        ASSERT_EQ(ui.shown().size(), 1);
        EXPECT_EQ(ui.shown()[0].text, kDeleteLine);
        EXPECT_EQ(ui.shown()[0].mode, int(Interaction::FirstAndNo));
        EXPECT_EQ(count(QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("NumerRec = ?"), {line}),
                  step.linesLeft);
        EXPECT_EQ(count(QStringLiteral("PERSONELZLEC"), QStringLiteral("NrZlecZakr = ?"), {line}),
                  step.linesLeft);
        EXPECT_EQ(count(QStringLiteral("WYPZLEC"), QStringLiteral("NrZlecZakr = ?"), {line}), step.linesLeft);
    }
    EXPECT_EQ(count(QStringLiteral("PERSONELZLEC"), QStringLiteral("NrZlecZakr = ?"), {kept}), 1);
    EXPECT_EQ(count(QStringLiteral("WYPZLEC"), QStringLiteral("NrZlecZakr = ?"), {kept}), 1);
    EXPECT_EQ(module->scopeLines().recordCount(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

} // namespace

#include "OrdersFixture.h"

#include "app/GridPanel.h"
#include "app/NavigationColumn.h"
#include "app/OrdersWiring.h"
#include "app/MainWindow.h"
#include "orders/ClientForm.h"
#include "orders/ClientSearchDialog.h"
#include "orders/OrderForm.h"
#include "orders/ScopeForm.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using tvx::Interaction;
using tvx::app::GridPanel;
using tvx::app::MainWindow;
using tvx::test::clickChild;
using tvx::test::whenShown;

namespace {

class OrdersWiringTest : public tvx::test::OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        tvx::app::StartupChecks checks;
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<MainWindow>(*module, checks);
        tvx::app::wireOrdersForms(*window, *module);
        ui.clear();
    }
    static void click(GridPanel* panel, const QString& hint)
    {
        QToolButton* b = panel->button(hint);
        ASSERT_NE(b, nullptr) << hint.toStdString();
        ASSERT_TRUE(b->isEnabled()) << hint.toStdString();
        b->click();
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(OrdersWiringTest, AddingAClientOpensTheClientFormOnANewRecordThatIsSavedAfterwards)
{
    const int clients = count(QStringLiteral("KLIENT"));
    bool shown = false;
    whenShown<tvx::orders::ClientForm>([&](tvx::orders::ClientForm* form) {
        shown = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Klient"));
        EXPECT_EQ(module->clients().state(), tvx::data::DataSet::State::Insert);
        QTest::keyClicks(form->edit(QStringLiteral("NazwaSkrocona")), QStringLiteral("Zaklad Nowy"));
        QTest::keyClicks(form->edit(QStringLiteral("Adres")), QStringLiteral("ul. Piotrkowska 1, Lodz"));
        ui.answerKomunikat(Interaction::First);
        clickChild<QPushButton>(form, "close");
    });
    click(window->clientsPanel(), QStringLiteral("Dodaj nowego klienta"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients + 1);
    EXPECT_EQ(count(QStringLiteral("KLIENT"), QStringLiteral("NazwaSkrocona = ? AND Adres = ?"),
                    {QStringLiteral("Zaklad Nowy"), QStringLiteral("ul. Piotrkowska 1, Lodz")}),
              1);
    EXPECT_EQ(currentClientName(), QStringLiteral("Zaklad Nowy"));
    EXPECT_FALSE(module->clients().isEditing());
}

TEST_F(OrdersWiringTest, EveryOrderButtonOpensItsForm)
{
    struct Case {
        GridPanel* panel;
        QString hint;
        std::function<void()> expectShown;
    };
    bool shown = false;
    const auto closeOnShow = [&shown](QDialog* dialog) {
        shown = true;
        dialog->close();
    };
    const Case cases[] = {
        {window->clientsPanel(), QStringLiteral("Edytuj bieżącego klienta"),
         [&] { whenShown<tvx::orders::ClientForm>(closeOnShow); }},
        {window->clientsPanel(), QStringLiteral("Znajdź klienta"),
         [&] { whenShown<tvx::orders::ClientSearchDialog>(closeOnShow); }},
        {window->ordersPanel(), QStringLiteral("Edytuj bieżące zlecenie"),
         [&] { whenShown<tvx::orders::OrderForm>(closeOnShow); }},
        {window->scopePanel(), QStringLiteral("Określ zakres zlecenia."),
         [&] { whenShown<tvx::orders::ScopeForm>(closeOnShow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint.toStdString());
        shown = false;
        c.expectShown();
        click(c.panel, c.hint);
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(OrdersWiringTest, FindingAClientMovesTheMainWindowToIt)
{
    const qint64 wanted = makeClient(QStringLiteral("Browar Żywiec Testowy"));
    module->clients().refresh();
    module->clients().first();
    whenShown<tvx::orders::ClientSearchDialog>([](tvx::orders::ClientSearchDialog* search) {
        search->textEdit()->setText(QStringLiteral("ŻYWIEC"));
        search->findButton()->click();
        clickChild<QPushButton>(search, "close");
    });
    click(window->clientsPanel(), QStringLiteral("Znajdź klienta"));
    EXPECT_EQ(module->clients().field(QStringLiteral("NumerRec")).asInt64(), wanted);
    EXPECT_EQ(window->clientsPanel()->grid()->currentIndex().row(), module->clients().recNo() - 1);
}

TEST_F(OrdersWiringTest, AnOrderAndItsScopeAreAddedFromTheMainWindow)
{
    const qint64 method = makeMethod(QStringLiteral("HS"), QStringLiteral("Hałas"));
    module->methods().refresh();
    const int orders = count(QStringLiteral("ZLECENIE"));
    whenShown<tvx::orders::OrderForm>([&](tvx::orders::OrderForm* form) {
        QTest::keyClicks(form->edit(QStringLiteral("SposobZgloszenia")), QStringLiteral("E-mail"));
        QTest::keyClicks(form->dateEdit(QStringLiteral("DataPrzyjecia"))->edit(),
                         QStringLiteral("02.12.2026"));
        QTest::keyClicks(form->edit(QStringLiteral("NumerEwidencyjnyZlecania")), QStringLiteral("99/2026"));
        ui.answerKomunikat(Interaction::First);
        clickChild<QPushButton>(form, "close");
    });
    window->navigation()->item(QStringLiteral("KLIENT"), QStringLiteral(" Nowe zlecenie"))->clicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(count(QStringLiteral("ZLECENIE")), orders + 1);
    EXPECT_EQ(module->orders().field(QStringLiteral("NumerEwidencyjnyZlecania")).asString(),
              QStringLiteral("99/2026"));
    EXPECT_EQ(module->orders().field(QStringLiteral("DataPrzyjecia")).asDate(), QDate(2026, 12, 2));
    const qint64 order = module->orders().field(QStringLiteral("NumerRec")).asInt64();

    whenShown<tvx::orders::ScopeForm>([&](tvx::orders::ScopeForm* form) {
        ASSERT_TRUE(form->methodList().locate(QStringLiteral("NumerRec"), method));
        form->addButton()->click();
        clickChild<QPushButton>(form, "close");
    });
    window->navigation()->item(QStringLiteral("KLIENT"), QStringLiteral(" Nowy czynnik"))->clicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("NrZlecenia = ? AND NrMetody = ?"),
                    {order, method}),
              1);
    EXPECT_EQ(window->scopePanel()->grid()->model()->rowCount(), 1);
}

} // namespace

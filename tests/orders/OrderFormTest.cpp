#include "OrdersFixture.h"

#include "orders/ClientForm.h"
#include "orders/OrderForm.h"
#include "orders/OrderSourceList.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/RecordForm.h"

#include <QPushButton>
#include <QToolButton>

using tvx::Interaction;
using tvx::orders::ClientForm;
using tvx::orders::OrderForm;
using tvx::orders::OrderSourceList;
using tvx::test::clickChild;
using tvx::test::whenShown;

namespace {

const QString kSubmission = QStringLiteral("SposobZgloszenia");

class OrderFormTest : public tvx::test::OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        client = makeClient(QStringLiteral("Klient zleceń"));
        order = makeOrder(client, QStringLiteral("51/2026"));
        goTo(client, order);
    }
    QString submission() { return module->orders().field(kSubmission).asString(); }

    qint64 client = 0, order = 0;
};

TEST_F(OrderFormTest, ClosingThePickerWithZamknijCopiesItsCurrentValue)
{
    OrderForm form(*module);
    const QString chosen = QStringLiteral("Telefonicznie");
    whenShown<OrderSourceList>([chosen](OrderSourceList* list) {
        EXPECT_FALSE(tvx::widgets::listSelection());
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Sposób zgłoszenia zlecenia"));
        EXPECT_TRUE(list->table().locate(QStringLiteral("SposobZgloszenia"), chosen));
        clickChild<QPushButton>(list, "close");
    });
    form.submissionButton()->click();
    EXPECT_TRUE(module->orders().isEditing());
    EXPECT_EQ(submission(), chosen);
}

TEST_F(OrderFormTest, AnulujInThePickerLeavesTheOrderUnchanged)
{
    const QString before = submission();
    OrderForm form(*module);
    whenShown<OrderSourceList>([](OrderSourceList* list) {
        list->table().last();
        clickChild<QPushButton>(list, "cancel");
    });
    form.submissionButton()->click();
    EXPECT_FALSE(tvx::widgets::listSelection());
    EXPECT_FALSE(module->orders().isEditing());
    EXPECT_EQ(submission(), before);
}

TEST_F(OrderFormTest, AnEmptyChoiceClearsTheOrdersField)
{
    module->connection().exec(
        QStringLiteral("INSERT INTO O_SPOSOBZGLOSZENIA (SposobZgloszenia) VALUES (NULL)"));
    OrderForm form(*module);
    whenShown<OrderSourceList>([](OrderSourceList* list) {
        ASSERT_TRUE(list->table().locate(QStringLiteral("SposobZgloszenia"), QVariant()));
        clickChild<QPushButton>(list, "close");
    });
    form.submissionButton()->click();
    EXPECT_TRUE(module->orders().field(kSubmission).isNull());
}

TEST_F(OrderFormTest, TheListRefusesAnAddWhileARowIsEdited)
{
    OrderSourceList list(module->connection(), OrderSourceList::Use::Picker);
    const int rows = list.table().recordCount();
    list.findChild<QToolButton*>(QStringLiteral("addAtEnd"))->click();
    EXPECT_EQ(list.table().state(), tvx::data::DataSet::State::Insert);
    EXPECT_EQ(list.table().recNo(), rows + 1);
    list.findChild<QToolButton*>(QStringLiteral("addAtEnd"))->click();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts()[0], QStringLiteral("Zatwierdź wprowadzone zmiany a następnie dodaj nowy rekord."));
    EXPECT_EQ(list.table().recordCount(), rows + 1);
}

TEST_F(OrderFormTest, MaintenanceHidesAnuluj)
{
    for (const auto& [use, shown] :
         {std::pair{OrderSourceList::Use::Picker, true}, std::pair{OrderSourceList::Use::Maintenance, false}}) {
        OrderSourceList list(module->connection(), use);
        EXPECT_EQ(!list.findChild<QPushButton*>(QStringLiteral("cancel"))->isHidden(), shown);
    }
}

TEST_F(OrderFormTest, CalendarButtonsSetTheirDatesAndEditEvenWhenNothingIsChosen)
{
    struct Case {
        QString field;
        QDate answer; // invalid: the calendar was cancelled
    };
    const Case cases[] = {
        {QStringLiteral("DataPrzyjecia"), QDate(2026, 12, 3)},
        {QStringLiteral("TerminRealizacji"), QDate(2027, 1, 15)},
        {QStringLiteral("DataSprawozdanie"), QDate(2027, 2, 1)},
        {QStringLiteral("TerminRealizacji"), QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        module->orders().cancel();
        const QVariant before = module->orders().field(c.field).value();
        OrderForm form(*module);
        ui.answerDate(c.answer);
        form.dateEdit(c.field)->calendarButton()->click();
        EXPECT_TRUE(module->orders().isEditing());
        EXPECT_EQ(module->orders().field(c.field).value(), c.answer.isValid() ? QVariant(c.answer) : before);
    }
    module->orders().cancel();
}

TEST_F(OrderFormTest, TheOrderFormShowsTheOrderFields)
{
    OrderForm form(*module);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zlecenie"));
    for (const char* field : {"SposobZgloszenia", "ZglaszajacyNazwisko", "ZglaszajocyTelefon",
                              "NumerEwidencyjnyZlecania", "NumerSprawozdania", "Uwagi"})
        EXPECT_NE(form.edit(QString::fromLatin1(field)), nullptr) << field;
    EXPECT_EQ(form.edit(QStringLiteral("NumerEwidencyjnyZlecania"))->text(), QStringLiteral("51/2026"));
    EXPECT_EQ(form.dateEdit(QStringLiteral("DataPrzyjecia"))->edit()->maxLength(), 10);
    EXPECT_EQ(form.dateEdit(QStringLiteral("DataPrzyjecia"))->edit()->text(), QStringLiteral("01.12.2026"));
}

TEST_F(OrderFormTest, ClosingTheClientFormFollowsTheAnswer)
{
    // Tak posts, Nie drops the new client, Anuluj keeps the form open with the values.
    struct Case {
        int answer;
        bool formClosed;
        int clientsAdded;
    };
    const Case cases[] = {
        {Interaction::First, true, 1}, {Interaction::No, true, 0}, {Interaction::Cancel, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const int clients = count(QStringLiteral("KLIENT"));
        module->clients().append();
        ClientForm form(*module);
        form.show();
        module->clients().field(QStringLiteral("NazwaSkrocona")).setValue(QStringLiteral("Nowy klient"));
        module->clients().field(QStringLiteral("Adres")).setValue(QStringLiteral("ul. Nowa 1"));
        ui.answerKomunikat(c.answer);
        form.findChild<QPushButton*>(QStringLiteral("close"))->click();
        EXPECT_EQ(form.isVisible(), !c.formClosed);
        EXPECT_EQ(count(QStringLiteral("KLIENT")), clients + c.clientsAdded);
        if (!c.formClosed) {
            EXPECT_EQ(module->clients().field(QStringLiteral("NazwaSkrocona")).asString(),
                      QStringLiteral("Nowy klient"));
            module->clients().cancel();
        }
    }
}

} // namespace

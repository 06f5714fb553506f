#include "measure/MeasureFixture.h"

#include "measure/noise/NoiseDescriptionForm.h"
#include "measure/noise/NoisePositionsForm.h"
#include "measure/noise/NoiseResultsForm.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/RecordForm.h"

#include <QTest>
#include <QToolButton>

namespace {

using tvx::measure::noise::NoiseDescriptionForm;
using tvx::measure::noise::NoisePositionsForm;
using tvx::measure::noise::NoiseResultsForm;
using tvx::test::whenShown;

class PositionsWorkflowTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Kuźnia"));
        order = makeOrder(client, QStringLiteral("P/1"));
        line = makeScopeLine(order, makeMethod(QStringLiteral("HS")));
        goTo(client, order, line);
        session = noiseSession();
        list = std::make_unique<NoisePositionsForm>(*session);
    }
    void TearDown() override
    {
        list.reset();
        session.reset();
        MeasureFixture::TearDown();
    }

    qint64 client = 0, order = 0, line = 0;
    std::unique_ptr<tvx::measure::PositionSession> session;
    std::unique_ptr<NoisePositionsForm> list;
};

TEST_F(PositionsWorkflowTest, ANewPositionIsDescribedInItsFormAndSavedWhenTheFormCloses)
{
    ui.answerDate(QDate(2026, 3, 9));
    ui.answerDate(QDate(2026, 3, 10));
    ui.answerKomunikat(tvx::Interaction::First); // "Tak": save on closing
    whenShown<NoiseDescriptionForm>([](NoiseDescriptionForm* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Hałas słyszalny - opis stanowiska"));
        form->measurementDate()->calendarButton()->click();
        form->calculationDate()->calendarButton()->click();
        QTest::keyClicks(form->edit(QStringLiteral("Stanowisko")), QStringLiteral("Kowal"));
        QTest::keyClicks(form->edit(QStringLiteral("MiejscePomiarow")), QStringLiteral("Kuznia"));
        QTest::keyClicks(form->edit(QStringLiteral("CzasTrwaniaDniaRob")), QStringLiteral("4x8y0"));
        form->close();
    });
    list->addPosition();

    EXPECT_EQ(ui.texts(), QStringList{tvx::widgets::recordChangedText()});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(count(QStringLiteral("HALZLEC"), QStringLiteral("NrZleceniaZakr = ?"), {line}), 1);
    EXPECT_EQ(count(QStringLiteral("HALZLEC"),
                    QStringLiteral(
                        "Stanowisko = 'Kowal' AND DataBadan = '2026-03-09' AND DataObliczen = '2026-03-10' "
                        "AND CzasTrwaniaDniaRob = 480")),
              1);
    EXPECT_FALSE(session->positions().isEditing());
}

TEST_F(PositionsWorkflowTest, ResultsOfAnEmptyListAskForADescriptionFirstAndOpenNothing)
{
    list->enterResults(); // a results form would block here
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Wprowadź opis stanowiska, a następnie dodaj wyniki.")});
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().caption, QStringLiteral("Zamknij"));
}

TEST_F(PositionsWorkflowTest, AddingWhileAPositionIsEditedIsRefused)
{
    session->positions().append();
    list->addPosition();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Zatwierdź wprowadzone zmiany a następnie dodaj nowy rekord.")});
    session->positions().cancel();
}

} // namespace

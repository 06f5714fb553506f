#include "WidgetFixture.h"

#include "platform/widgets/RecordDialog.h"
#include "platform/widgets/RecordForm.h"

#include <QTableView>
#include <QTest>

using tvx::Interaction;
using tvx::data::DataSet;
using tvx::data::Table;
using namespace tvx::widgets;

namespace {

const QString kNazwa = QStringLiteral("Nazwa");
const QString kAdres = QStringLiteral("Adres");

class RecordFormTest : public tvx::test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        table = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        table->open();
        addMaster(*table, QStringLiteral("Huta"), QStringLiteral("Katowice"));
    }
    void editAddress(const QString& address)
    {
        table->edit();
        table->field(kAdres).setValue(address);
    }

    std::unique_ptr<Table> table;
};

TEST_F(RecordFormTest, CloseAsksOnceWithTheRecordQuestion)
{
    editAddress(QStringLiteral("Gliwice"));
    ui.answerKomunikat(Interaction::First);
    EXPECT_TRUE(confirmClose({table.get()}));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(lastQuestion().text,
              QStringLiteral("W bieżącym rekordzie wprowadzono zmiany.\rWciśnij \"Tak\" jeśli chcesz zapisać "
                             "zmiany, lub \"Nie\" jeśli chcesz zamknąć formularz bez wprowadzania zmian. "
                             "Powrót do formularza wciśnij \"Anuluj\""));
    EXPECT_EQ(lastQuestion().mode, int(Interaction::ThreeButtons));
    EXPECT_EQ(lastQuestion().caption, QStringLiteral("Tak"));
}

TEST_F(RecordFormTest, CloseAnsweredTakPostsTheRecord)
{
    editAddress(QStringLiteral("Gliwice"));
    ui.answerKomunikat(Interaction::First);
    EXPECT_TRUE(confirmClose({table.get()}));
    EXPECT_EQ(table->state(), DataSet::State::Browse);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'Gliwice'")), 1);
}

TEST_F(RecordFormTest, CloseAnsweredNieCancelsAndANewRowDisappears)
{
    table->append();
    table->field(kNazwa).setValue(QStringLiteral("Nowy"));
    ASSERT_EQ(table->recordCount(), 2);
    ui.answerKomunikat(Interaction::No);
    EXPECT_TRUE(confirmClose({table.get()}));
    EXPECT_EQ(table->state(), DataSet::State::Browse);
    EXPECT_EQ(table->recordCount(), 1);
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
}

TEST_F(RecordFormTest, CloseAnsweredAnulujKeepsTheFormOpenWithValuesIntact)
{
    table->append();
    table->field(kNazwa).setValue(QStringLiteral("Nowy"));
    ui.answerKomunikat(Interaction::Cancel);
    EXPECT_FALSE(confirmClose({table.get()}));
    EXPECT_EQ(table->state(), DataSet::State::Insert);
    EXPECT_EQ(table->field(kNazwa).asString(), QStringLiteral("Nowy"));
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
}

TEST_F(RecordFormTest, CloseBoxOfTheQuestionClosesLeavingTheRecordAsItIs)
{
    editAddress(QStringLiteral("Gliwice"));
    ui.answerKomunikat(Interaction::Closed);
    EXPECT_TRUE(confirmClose({table.get()}));
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(table->field(kAdres).asString(), QStringLiteral("Gliwice"));
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'Katowice'")), 1);
}

TEST_F(RecordFormTest, FailedPostIsReportedAndKeepsTheFormOpen)
{
    table->append();
    table->field(kNazwa).setValue(QStringLiteral("Nowy")); // Adres is required and missing
    ui.answerKomunikat(Interaction::First);
    EXPECT_FALSE(confirmClose({table.get()}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Field 'Adres' must have a value")});
    EXPECT_EQ(table->state(), DataSet::State::Insert);
    EXPECT_EQ(table->field(kNazwa).asString(), QStringLiteral("Nowy"));
}

TEST_F(RecordFormTest, NothingBeingEditedClosesWithoutAsking)
{
    EXPECT_TRUE(confirmClose({table.get(), nullptr}));
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(RecordFormTest, SeveralEditedTablesAreAskedOnceAndAllPosted)
{
    Table kat(conn, QStringLiteral("KAT"));
    kat.open();
    kat.append();
    kat.field(kNazwa).setValue(QStringLiteral("Pył"));
    editAddress(QStringLiteral("Gliwice"));
    ui.answerKomunikat(Interaction::First);
    EXPECT_TRUE(confirmClose({table.get(), &kat}, settingsChangedText()));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_TRUE(
        lastQuestion().text.startsWith(QStringLiteral("W ustawieniach wprowadzono zmiany.\rWciśnij")));
    EXPECT_EQ(countRows(QStringLiteral("KAT")), 1);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'Gliwice'")), 1);
}

TEST_F(RecordFormTest, RecordDialogAsksWhenClosedAndStaysOpenOnAnuluj)
{
    RecordDialog dialog;
    dialog.addRecordTable(table.get());
    dialog.show();
    editAddress(QStringLiteral("Gliwice"));

    ui.answerKomunikat(Interaction::Cancel);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(table->state(), DataSet::State::Edit);

    ui.answerKomunikat(Interaction::First);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'Gliwice'")), 1);
}

TEST_F(RecordFormTest, AddAtEndWhileEditingOnlyShowsTheMessage)
{
    editAddress(QStringLiteral("Gliwice"));
    EXPECT_FALSE(addAtEnd(*table, nullptr));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(lastQuestion().text, QStringLiteral("Zbiór danych znajduje się w trybie edycji. Zatwierdź "
                                                  "wprowadzone zmiany a następnie dodaj nowy rekord."));
    EXPECT_EQ(lastQuestion().mode, int(Interaction::FirstOnly));
    EXPECT_EQ(lastQuestion().caption, QStringLiteral("O.K."));
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(table->recordCount(), 1);
    EXPECT_EQ(table->field(kAdres).asString(), QStringLiteral("Gliwice"));
}

TEST_F(RecordFormTest, AddAtEndAppendsAnEmptyRecordAndFocusesTheGrid)
{
    addMaster(*table, QStringLiteral("Kopalnia"));
    table->first();
    QTableView grid;
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));

    EXPECT_TRUE(addAtEnd(*table, &grid));
    EXPECT_EQ(table->state(), DataSet::State::Insert);
    EXPECT_EQ(table->recordCount(), 3);
    EXPECT_EQ(table->recNo(), 3);
    EXPECT_TRUE(table->field(kNazwa).isNull());
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(RecordFormTest, DeleteIsConfirmedOnlyByTak)
{
    const QString question = QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?");
    const QList<QPair<int, bool>> answers{
        {Interaction::First, true}, {Interaction::No, false}, {Interaction::Closed, false}};
    for (const auto& [answer, confirmed] : answers) {
        ui.answerKomunikat(answer);
        EXPECT_EQ(confirmDelete(question), confirmed) << "answer " << answer;
        EXPECT_EQ(lastQuestion().mode, int(Interaction::FirstAndNo));
        EXPECT_EQ(lastQuestion().text, question);
    }
}

} // namespace

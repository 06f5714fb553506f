#include "WidgetFixture.h"

#include "platform/data/Query.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbLookupCombo.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using tvx::ScriptedInteraction;
using tvx::data::DataSet;
using tvx::data::FormatError;
using tvx::data::Table;
using namespace tvx::widgets;

namespace {

const QString kAdres = QStringLiteral("Adres");
const QString kKwota = QStringLiteral("Kwota");
const QString kData = QStringLiteral("Data");

class DataControlsTest : public tvx::test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        table = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        table->open();
        addMaster(*table, QStringLiteral("Huta"), QStringLiteral("Katowice"));
    }
    /// Types at the end of the edit's text, as a user would.
    static void typeAtEnd(QLineEdit& edit, const QString& text)
    {
        edit.end(false);
        QTest::keyClicks(&edit, text);
    }

    std::unique_ptr<Table> table;
};

TEST_F(DataControlsTest, TypingInAnEditPutsTheTableInEditAndTheValueIsPosted)
{
    DbEdit edit(table.get(), kAdres);
    EXPECT_EQ(edit.text(), QStringLiteral("Katowice"));
    EXPECT_EQ(edit.maxLength(), 40);
    typeAtEnd(edit, QStringLiteral(" 2"));
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(table->field(kAdres).asString(), QStringLiteral("Katowice 2"));
    table->post();
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'Katowice 2'")), 1);
}

TEST_F(DataControlsTest, TypedNumberReachesTheTableBeforeThePost)
{
    DbEdit edit(table.get(), kKwota);
    typeAtEnd(edit, QStringLiteral("12,5"));
    table->post();
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Kwota = 12.5")), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
}

TEST_F(DataControlsTest, TextThatIsNoNumberRefusesThePostAndStaysForCorrection)
{
    DbEdit edit(table.get(), kKwota);
    typeAtEnd(edit, QStringLiteral("1,,2"));
    EXPECT_THROW(table->post(), FormatError);
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(edit.text(), QStringLiteral("1,,2"));
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Kwota IS NULL")), 1);

    // Corrected, the same record posts.
    edit.clear();
    typeAtEnd(edit, QStringLiteral("1,2"));
    table->post();
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Kwota = 1.2")), 1);
}

TEST_F(DataControlsTest, EditIsReadOnlyOverAQuery)
{
    tvx::data::Query query(conn, QStringLiteral("SELECT rowid, Nazwa FROM MASTER"));
    query.open();
    DbEdit edit(&query, QStringLiteral("Nazwa"));
    EXPECT_EQ(edit.text(), QStringLiteral("Huta"));
    EXPECT_TRUE(edit.isReadOnly());
}

TEST_F(DataControlsTest, CalendarButtonCancelledLeavesTheDateButTheRecordInEdit)
{
    table->edit();
    table->field(kData).setValue(QDate(2023, 5, 15));
    table->post();
    DbDateEdit date(table.get(), kData);
    EXPECT_EQ(date.edit()->text(), QStringLiteral("15.05.2023"));

    ui.answerDate(QDate()); // "Anuluj" in the calendar
    date.calendarButton()->click();

    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().kind, ScriptedInteraction::Shown::Kind::PickDate);
    EXPECT_EQ(ui.shown().first().text, QStringLiteral("2023-05-15"));
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(table->field(kData).asDate(), QDate(2023, 5, 15));
}

TEST_F(DataControlsTest, CalendarButtonStoresTheChosenDateStartingFromToday)
{
    DbDateEdit date(table.get(), kData);
    ui.answerDate(QDate(2024, 2, 29));
    date.calendarButton()->click();
    EXPECT_EQ(ui.shown().first().text, QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(table->field(kData).asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(date.edit()->text(), QStringLiteral("29.02.2024"));
}

TEST_F(DataControlsTest, TypingInAMemoPutsTheTableInEditAndReachesTheField)
{
    DbMemo memo(table.get(), kAdres);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Katowice"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral(", ul. Krotka"));
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(table->field(kAdres).asString(), QStringLiteral("Katowice, ul. Krotka"));
}

TEST_F(DataControlsTest, DropDownListShowsOnlyItsItemsAndWritesTheChosenText)
{
    DbComboBox combo(DbComboBox::Kind::DropDownList);
    combo.setItems({QStringLiteral("Katowice"), QStringLiteral("Gliwice")});
    combo.bind(table.get(), kAdres);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Katowice"));
    table->edit();
    table->field(kAdres).setValue(QStringLiteral("Bytom"));
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setCurrentIndex(1); // the user picks "Gliwice"
    Q_EMIT combo.activated(1);
    EXPECT_EQ(table->field(kAdres).asString(), QStringLiteral("Gliwice"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Gliwice"));
}

TEST_F(DataControlsTest, CheckBoxShowsNullUncheckedAndWritesWhenClicked)
{
    DbCheckBox box(QStringLiteral("Sprawny"), table.get(), QStringLiteral("Sprawny"));
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(box.isEnabled());
    box.click();
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_TRUE(table->field(QStringLiteral("Sprawny")).asBool());
    table->cancel();
    EXPECT_FALSE(box.isChecked());
}

TEST_F(DataControlsTest, RadioGroupChecksTheHeldValueAndWritesTheChosenOne)
{
    DbRadioGroup group(QStringLiteral("Kod"));
    group.setItems({QStringLiteral("Lokalna"), QStringLiteral("Sieciowa")},
                   {QStringLiteral("L"), QStringLiteral("S")});
    group.bind(table.get(), QStringLiteral("Kod"));
    EXPECT_EQ(group.itemIndex(), -1);
    group.button(1)->click();
    EXPECT_EQ(table->field(QStringLiteral("Kod")).asString(), QStringLiteral("S"));
    table->post();
    table->edit();
    table->field(QStringLiteral("Kod")).setValue(QStringLiteral("L"));
    EXPECT_EQ(group.itemIndex(), 0);
}

TEST_F(DataControlsTest, LookupComboListsTheOtherTableAndWritesItsKey)
{
    Table kat(conn, QStringLiteral("KAT"));
    kat.open();
    for (const QString& name : {QStringLiteral("Hałas"), QStringLiteral("Pył")}) {
        kat.append();
        kat.field(QStringLiteral("Nazwa")).setValue(name);
        kat.post();
    }
    Table detail(conn, QStringLiteral("DETAIL"));
    detail.open();
    detail.append();
    detail.field(QStringLiteral("NrMaster")).setValue(1);
    detail.post();

    DbLookupCombo combo;
    combo.setList(&kat, QStringLiteral("NumerRec"), QStringLiteral("Nazwa"));
    combo.bind(&detail, QStringLiteral("NrKat"));
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Pył"));
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setCurrentIndex(1); // the user picks "Pył" from the list
    Q_EMIT combo.activated(1);
    EXPECT_EQ(detail.state(), DataSet::State::Edit);
    EXPECT_EQ(detail.field(QStringLiteral("NrKat")).value().toString(), combo.keyAt(1).toString());
    EXPECT_EQ(detail.field(QStringLiteral("KatNazwa")).asString(), QStringLiteral("Pył"));
}

} // namespace

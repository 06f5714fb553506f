#include "WidgetFixture.h"

#include "platform/data/Query.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbLookupCombo.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/SpreadsheetText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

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

/// A field of each type a choice control serves, with the values two of its
/// choices stand for (as forms declare them) and what the field then holds.
struct ChoiceCase {
    const char* table;
    const char* field;
    QVariant first, second;             ///< the choices' values
    QVariant storedFirst, storedSecond; ///< the field's values for them
};

const ChoiceCase kChoiceCases[] = {
    {"MASTER", "Sprawny", 1, 0, true, false},
    {"MASTER", "Sprawny", QStringLiteral("1"), QStringLiteral("0"), true, false},
    {"MASTER", "Sprawny", true, false, true, false},
    {"MASTER", "Kwota", QStringLiteral("1"), QStringLiteral("2,5"), 1.0, 2.5},
    {"DETAIL", "NrKat", 1, 2, 1, 2},
    {"DETAIL", "NrKat", QStringLiteral("1"), QStringLiteral("2"), 1, 2},
    {"MASTER", "Kod", QStringLiteral("L"), QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("S")},
};

/// One choice control under test: which choice it shows, and a user's choice.
struct ChoiceControl {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Table&, const ChoiceCase&)> make;
    std::function<int(QWidget*)> shown; ///< 0 or 1: the choice shown; -1: none
    std::function<void(QWidget*, int)> choose;
};

QList<ChoiceControl> choiceControls()
{
    return {
        {"radio group",
         [](Table& t, const ChoiceCase& c) {
             auto g = std::make_unique<DbRadioGroup>(QStringLiteral("Wybór"));
             g->setItems({QStringLiteral("Pierwszy"), QStringLiteral("Drugi")}, {c.first, c.second});
             g->bind(&t, QLatin1String(c.field));
             return std::unique_ptr<QWidget>(std::move(g));
         },
         [](QWidget* w) { return static_cast<DbRadioGroup*>(w)->itemIndex(); },
         [](QWidget* w, int i) { static_cast<DbRadioGroup*>(w)->button(i)->click(); }},
        {"coded combo box",
         [](Table& t, const ChoiceCase& c) {
             auto b = std::make_unique<DbComboBox>();
             b->setItems({QStringLiteral("Pierwszy"), QStringLiteral("Drugi")},
                         {c.first.toString(), c.second.toString()});
             b->bind(&t, QLatin1String(c.field));
             return std::unique_ptr<QWidget>(std::move(b));
         },
         [](QWidget* w) { return static_cast<DbComboBox*>(w)->currentIndex(); },
         [](QWidget* w, int i) {
             auto* b = static_cast<DbComboBox*>(w);
             b->setCurrentIndex(i); // the user picks the item
             Q_EMIT b->activated(i);
         }},
        {"check box",
         [](Table& t, const ChoiceCase& c) {
             auto b = std::make_unique<DbCheckBox>(QStringLiteral("Wybór"), &t, QLatin1String(c.field));
             b->setValues(c.first, c.second);
             return std::unique_ptr<QWidget>(std::move(b));
         },
         // A check box shows only "checked" (the first value); anything else is unchecked.
         [](QWidget* w) { return static_cast<DbCheckBox*>(w)->isChecked() ? 0 : -1; },
         [](QWidget* w, int i) {
             auto* b = static_cast<DbCheckBox*>(w);
             if (b->isChecked() != (i == 0))
                 b->click();
         }},
    };
}

TEST_F(DataControlsTest, EveryChoiceControlShowsWhatItsFieldHoldsWhateverTheFieldsType)
{
    for (const ChoiceControl& control : choiceControls()) {
        for (const ChoiceCase& c : kChoiceCases) {
            const std::string where = std::string(control.name) + " over " + c.table + "." + c.field + " = " +
                                      c.first.toString().toStdString();
            Table t(conn, QLatin1String(c.table));
            t.open();
            t.append();
            if (t.hasField(QStringLiteral("NrMaster")))
                t.field(QStringLiteral("NrMaster")).setValue(1);
            else {
                t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Huta"));
                t.field(QStringLiteral("Adres")).setValue(QStringLiteral("Bytom"));
            }
            t.post();
            const QString field = QLatin1String(c.field);
            std::unique_ptr<QWidget> w = control.make(t, c);
            EXPECT_EQ(control.shown(w.get()), -1) << where << ": an empty field shows no choice";

            // What is stored is what is shown, also after the record is read again.
            t.edit();
            t.field(field).setValue(c.storedFirst);
            t.post();
            t.refresh();
            EXPECT_EQ(control.shown(w.get()), 0) << where;
            t.edit();
            t.field(field).setValue(c.storedSecond);
            t.post();
            const int second = control.shown(w.get());
            EXPECT_EQ(second, std::string(control.name) == "check box" ? -1 : 1) << where;

            // The user's choice reaches the field as the field's own value and stays shown.
            control.choose(w.get(), 0);
            EXPECT_TRUE(errors.isEmpty()) << where << ": " << errors.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(t.field(field).value(), c.storedFirst) << where;
            EXPECT_EQ(control.shown(w.get()), 0) << where;
            t.post();
            t.refresh();
            EXPECT_EQ(t.field(field).value(), c.storedFirst) << where;
            EXPECT_EQ(control.shown(w.get()), 0) << where;
            control.choose(w.get(), 1);
            EXPECT_EQ(t.field(field).value(), c.storedSecond) << where;
            t.post();
            t.refresh();
            EXPECT_EQ(t.field(field).value(), c.storedSecond) << where;
            w.reset();
            t.remove(); // the next case starts from a record of its own (Kod is unique)
            t.close();
            errors.clear();
        }
    }
}

TEST_F(DataControlsTest, AnEditableGridAddsARowByInsertDownTypingOrADoubleClickButNeverTwoEmptyOnes)
{
    Table detail(conn, QStringLiteral("DETAIL"));
    detail.open();
    detail.addNewRecord([](Table& t) { t.field(QStringLiteral("NrMaster")).setValue(1); });
    DbGrid grid(&detail, {{QStringLiteral("Opis"), QStringLiteral("Opis")}});
    grid.setEditable(true);
    grid.show();
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(detail.state(), DataSet::State::Insert);
    EXPECT_EQ(grid.model()->rowCount(), 1);
    QTest::keyClick(&grid, Qt::Key_Down); // an untouched new row is not followed by another
    EXPECT_EQ(grid.model()->rowCount(), 1);
    detail.field(QStringLiteral("Opis")).setValue(QStringLiteral("pierwszy"));
    QTest::keyClick(&grid, Qt::Key_Down); // the typed row is stored, the next one starts
    EXPECT_EQ(countRows(QStringLiteral("DETAIL")), 1);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    detail.cancel();
    EXPECT_EQ(grid.model()->rowCount(), 1);

    // A double click into an empty grid starts its first row; a read-only table takes none.
    Table other(conn, QStringLiteral("LINE"));
    other.open();
    other.addNewRecord([](Table& t) { t.field(QStringLiteral("NrDetail")).setValue(1); });
    DbGrid empty(&other, {{QStringLiteral("Wartosc"), QStringLiteral("Wartość")}});
    empty.setEditable(true);
    empty.show();
    QTest::mouseDClick(empty.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(other.state(), DataSet::State::Insert);
    other.cancel();
    other.setReadOnly(true);
    QTest::keyClick(&empty, Qt::Key_Insert);
    QTest::mouseDClick(empty.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(empty.model()->rowCount(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(DataControlsTest, RowsCopiedFromASpreadsheetArePastedFromTheCurrentCellAllOrNothing)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    DbGrid grid(&t, {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
                     {QStringLiteral("Adres"), QStringLiteral("Adres")},
                     {QStringLiteral("Kwota"), QStringLiteral("Kwota")}});
    grid.setEditable(true);
    grid.show();
    const auto paste = [&grid](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    };
    // As LibreOffice Calc copies two rows: tabs, line ends, a decimal point or comma,
    // a cell with a tab of its own in quotes.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    paste(QStringLiteral("Stal\t\"Gliwice\tul. Długa\"\t12.5\r\nMiedź\tLegnica\t7,25\r\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();
    // The fixture's row is overwritten by the first pasted row, the second is added.
    ASSERT_EQ(countRows(QStringLiteral("MASTER")), 2);
    EXPECT_EQ(
        countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'Stal' AND Adres = 'Gliwice\tul. Długa' "
                                                           "AND Kwota = 12.5")),
        1);
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'Miedź' AND Kwota = 7.25")), 1);

    // A cell typing would refuse stops the paste, names its column and row, and keeps nothing.
    grid.setCurrentIndex(grid.model()->index(1, 1));
    paste(QStringLiteral("Opole\t8\nBytom\tdwa\n"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Błąd danych: kolumna 3, wiersz 3 ! Popraw dane.")});
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Adres = 'Opole'")), 0);
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_FALSE(t.isEditing());
    // A required field left empty by the paste is refused by the table: nothing kept either.
    ui.clear();
    grid.setCurrentIndex(grid.model()->index(1, 0));
    paste(QStringLiteral("Cynk\tZabrze\t1\n\t\t2\n"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'Cynk'")), 0);
    EXPECT_EQ(t.recordCount(), 2);
    // More columns than the grid has from the current one.
    ui.clear();
    errors.clear();
    grid.setCurrentIndex(grid.model()->index(0, 2));
    paste(QStringLiteral("1\t2\n"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Błąd danych: kolumna 4, wiersz 1 ! Popraw dane.")});

    // Into the new row Down on the last row has just opened: it takes the first pasted row.
    ui.clear();
    errors.clear();
    grid.setCurrentIndex(grid.model()->index(1, 0));
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(t.state(), tvx::data::DataSet::State::Insert);
    paste(QStringLiteral("Ołów\tKatowice\t3\nCyna\tGliwice\t4\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 4);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa IN ('Ołów', 'Cyna')")), 2);
    EXPECT_EQ(t.recordCount(), 4);

    // Into an empty grid: its rows start at the first.
    Table detail(conn, QStringLiteral("DETAIL"));
    detail.open();
    detail.addNewRecord([](Table& d) { d.field(QStringLiteral("NrMaster")).setValue(1); });
    DbGrid empty(&detail, {{QStringLiteral("Opis"), QStringLiteral("Opis")}});
    empty.setEditable(true);
    empty.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("pierwszy\ndrugi\n"));
    QTest::keyClick(&empty, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(countRows(QStringLiteral("DETAIL"), QStringLiteral("Opis IN ('pierwszy', 'drugi')")), 2);
}

TEST(SpreadsheetText, RowsAndCellsAsASpreadsheetCopiesThem)
{
    const struct {
        QString text;
        QList<QStringList> rows;
    } cases[] = {
        {QStringLiteral("a\tb\n"), {{QStringLiteral("a"), QStringLiteral("b")}}},
        {QStringLiteral("a\tb\r\nc\t\r\n"),
         {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QString()}}},
        {QStringLiteral("85,2"), {{QStringLiteral("85,2")}}},
        {QStringLiteral("\"x\ty\"\t\"say \"\"hi\"\"\"\n"),
         {{QStringLiteral("x\ty"), QStringLiteral("say \"hi\"")}}},
        {QStringLiteral("\"two\nlines\"\n"), {{QStringLiteral("two\nlines")}}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tvx::widgets::spreadsheetRows(c.text), c.rows) << c.text.toStdString();
}

} // namespace

#include "MethodsFixture.h"

#include "methods/BudgetForm.h"
#include "methods/BudgetGridDelegate.h"
#include "methods/MethodEditor.h"
#include "methods/UncertaintyBudget.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/RecordForm.h"

#include "platform/widgets/Style.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

using tvx::methods::Budget;
using tvx::methods::BudgetForm;
using Column = tvx::methods::BudgetGridDelegate::Column;

namespace {

class BudgetFormTest : public tvx::test::MethodsFixture {
protected:
    void SetUp() override
    {
        MethodsFixture::SetUp();
        method = std::make_unique<tvx::data::Table>(connection(), QStringLiteral("METODYBADLAB"));
        method->open();
        ASSERT_TRUE(method->locate(QStringLiteral("NumerRec"), sampleMethod(QStringLiteral("HS"))));
    }
    void TearDown() override
    {
        method.reset();
        MethodsFixture::TearDown();
    }
    /// A component entered as in the grid: the typed value and the two pick lists.
    void addRow(BudgetForm& form, const char* source, double value, const char* kind,
                const char* distribution)
    {
        form.addAtEnd();
        tvx::data::Table& rows = form.rows();
        rows.field(QStringLiteral("ZrodloNiepewnosci")).setValue(QString::fromUtf8(source));
        rows.field(QStringLiteral("NiepewnoscRoz")).setValue(value);
        const int row = rows.recNo() - 1;
        tvx::methods::BudgetGridDelegate::writeChoice(rows, row, Column::Kind, QString::fromUtf8(kind));
        tvx::methods::BudgetGridDelegate::writeChoice(rows, row, Column::Distribution,
                                                      QString::fromUtf8(distribution));
        rows.post();
    }
    QString cell(BudgetForm& form, int row, Column column)
    {
        auto* model = form.grid()->model();
        return model->data(model->index(row, column)).toString();
    }

    std::unique_ptr<tvx::data::Table> method;
};

} // namespace

TEST_F(BudgetFormTest, ComponentsCombinePerKindAndTheGridShowsTheDistributionsName)
{
    BudgetForm form(connection(), Budget::C, *method, QStringLiteral("mg"), 0, 0);
    addRow(form, "Kalibracja", 2, "w %", "normalny k=2");
    addRow(form, "Przepływ", 1.732, "w %", "równomierny k=1,73");
    addRow(form, "Ważenie", 0.3, "w jednostkach", "normalny k=1");
    addRow(form, "Odczyt", 1.414, "w %", "rozkład U k=1,41");
    form.compute();
    // 1 % + 1 % + 1 % in percent; 0,3 mg in units.
    EXPECT_EQ(form.percentBox()->text(), QStringLiteral("1,7321"));
    EXPECT_EQ(form.unitBox()->text(), QStringLiteral("0,3000"));
    EXPECT_TRUE(form.isComputed());
    EXPECT_DOUBLE_EQ(form.rows().field(QStringLiteral("Rozklad")).asFloat(), 1.414);
    EXPECT_EQ(cell(form, 3, Column::Distribution), QStringLiteral("rozkład U k=1,414"));
    EXPECT_EQ(cell(form, 2, Column::Kind), QStringLiteral("w jednostkach"));
    EXPECT_EQ(cell(form, 1, Column::Standard), QStringLiteral("1"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("unitCaption"))->text(), QStringLiteral("mg"));
}

TEST_F(BudgetFormTest, ComputingAnEmptyBudgetGivesZeroAndLetsTheFormClose)
{
    BudgetForm form(connection(), Budget::C, *method, {}, 1.5, 2.5);
    EXPECT_EQ(form.percentBox()->text(), QStringLiteral("1,5000"));
    form.show();
    form.compute();
    EXPECT_EQ(form.percentBox()->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(form.unitBox()->text(), QStringLiteral("0,0000"));
    EXPECT_TRUE(form.isComputed());
    form.closeWithResults();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(tvx::widgets::listSelection());
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(BudgetFormTest, ChangedRowsMustBeComputedBeforeZamknijButAnulujCloses)
{
    BudgetForm form(connection(), Budget::C, *method, {}, 0, 0);
    form.show();
    addRow(form, "Kalibracja", 2, "w %", "normalny k=2");
    form.rows().post();
    EXPECT_FALSE(form.isComputed());
    form.closeWithResults();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ui.texts(),
              QStringList({QStringLiteral(
                  "Po wprowadzeniu zmian należy wykonać obliczenia. Naciśnij przycisk \"Oblicz\".")}));
    form.cancel();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(tvx::widgets::listSelection());
}

TEST_F(BudgetFormTest, AnIncompleteRowStopsTheComputation)
{
    BudgetForm form(connection(), Budget::C, *method, {}, 0.25, 0);
    form.addAtEnd();
    form.rows().field(QStringLiteral("NiepewnoscRoz")).setValue(2.0);
    form.compute();
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Wypełnij wszystkie pola rekordu (wiersza).")}));
    EXPECT_EQ(form.percentBox()->text(), QStringLiteral("0,2500"));
    EXPECT_FALSE(form.isComputed());
    form.rows().cancel();
}

TEST_F(BudgetFormTest, TheEditorStoresTheRoundedResultsAndPostsTheMethod)
{
    connection().exec(QStringLiteral("DELETE FROM NIEPEWNOSCI_B WHERE NrMetody = ?"),
                      {method->field(QStringLiteral("NumerRec")).value()});
    tvx::methods::MethodEditor editor(connection(), *method);
    tvx::test::whenShown<BudgetForm>([this](BudgetForm* form) {
        addRow(*form, "Miernik", 0.5, "w jednostkach", "równomierny k=1,73");
        addRow(*form, "Kalibrator", 2, "w %", "normalny k=1");
        form->compute();
        form->closeWithResults();
    });
    editor.openBudget(0);
    EXPECT_FALSE(method->isEditing());
    // 0,5 / 1,732 = 0,28868...: stored as the box showed it.
    EXPECT_DOUBLE_EQ(method->field(QStringLiteral("NiepewnoscBwJedn")).asFloat(), 0.2887);
    EXPECT_DOUBLE_EQ(method->field(QStringLiteral("NiepewnoscBwProc")).asFloat(), 2.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT NiepewnoscBwJedn FROM METODYBADLAB WHERE NumerRec = ?"),
                            {method->field(QStringLiteral("NumerRec")).value()})
                         .toDouble(),
                     0.2887);
}

TEST_F(BudgetFormTest, ZamknijAtOnceReturnsTheValuesPassedIn)
{
    tvx::methods::MethodEditor editor(connection(), *method);
    const double before = method->field(QStringLiteral("NiepewnoscBwJedn")).asFloat();
    tvx::test::whenShown<BudgetForm>([](BudgetForm* form) { form->closeWithResults(); });
    editor.openBudget(0);
    EXPECT_DOUBLE_EQ(method->field(QStringLiteral("NiepewnoscBwJedn")).asFloat(),
                     tvx::methods::budget::throughResultBox(before));
}

TEST_F(BudgetFormTest, ColumnTitlesAreNotCut)
{
    qApp->setStyleSheet(tvx::widgets::applicationStyleSheet());
    BudgetForm form(connection(), Budget::C, *method, QStringLiteral("mg"), 0, 0);
    form.resize(800, 500);
    form.show();
    QApplication::processEvents();
    QHeaderView* header = form.grid()->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int i = 0; i < form.grid()->model()->columnCount(); ++i) {
        const QString title = form.grid()->model()->headerData(i, Qt::Horizontal).toString();
        // The title, the section's padding (4 px each side) and its border.
        EXPECT_GE(header->sectionSize(i), metrics.horizontalAdvance(title) + 10) << title.toStdString();
    }
    qApp->setStyleSheet(QString());
}

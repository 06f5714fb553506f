#include "measure/MeasureFixture.h"

#include "measure/kit/MethodSettings.h"
#include "measure/noise/NoiseCalculator.h"
#include "measure/noise/NoiseDescription.h"
#include "measure/noise/NoisePositionsForm.h"
#include "measure/noise/NoiseResultsForm.h"
#include "measure/noise/NoiseOctaveBandsForm.h"
#include "measure/noise/NoiseResultsCopyForm.h"
#include "platform/system/Formats.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"

#include <QAbstractItemDelegate>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

using tvx::measure::noise::NoiseResultsForm;
namespace formats = tvx::formats;

QString cellText(QAbstractItemView* grid, int row, int column)
{
    return grid->model()->index(row, column).data(Qt::DisplayRole).toString();
}

class NoiseFormsTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Odlewnia"));
        order = makeOrder(client, QStringLiteral("H/1"));
        method = makeMethod(QStringLiteral("HS"), 1, 2, 2);
        line = makeScopeLine(order, method);
        position = makePosition(line, QStringLiteral("Operator"));
        goTo(client, order, line);
        session = noiseSession();
        ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), position));
    }
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }

    /// Types `text` into cell (row, column) as a user would, through the cell's editor.
    static QString type(NoiseResultsForm& form, int row, int column, const QString& text, bool paste = false)
    {
        tvx::widgets::DbGrid* grid = form.grid();
        const QModelIndex index = grid->model()->index(row, column);
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        if (!edit)
            edit = editor->findChild<QLineEdit*>();
        delegate->setEditorData(editor.get(), index);
        edit->clear();
        if (paste)
            edit->insert(text);
        else
            QTest::keyClicks(edit, text);
        const QString shown = edit->text();
        delegate->setModelData(editor.get(), grid->model(), index);
        return shown;
    }
    static void enterRow(NoiseResultsForm& form, const QStringList& cells)
    {
        form.addRowAtEnd();
        const int row = form.results().recNo() - 1;
        // Keys for the value lists; the description, with its Polish letters, as pasted text.
        for (int c = 0; c < cells.size(); ++c)
            type(form, row, c, cells[c], c == NoiseResultsForm::Description);
    }

    qint64 client = 0, order = 0, method = 0, line = 0, position = 0;
    std::unique_ptr<tvx::measure::PositionSession> session;
};

TEST_F(NoiseFormsTest, TwoTasksEnteredAreComputedStoredAndPrintedWithTheMethodsDecimals)
{
    const QList<QStringList> typed{
        {QStringLiteral("Obsługa prasy"), QStringLiteral("240"), QStringLiteral("80"),
         QStringLiteral("95 97,5"), QStringLiteral("120")},
        {QStringLiteral("Szlifowanie"), QStringLiteral("240"), QStringLiteral("90"), QStringLiteral("101"),
         QStringLiteral("125.5")}, // a decimal point becomes the decimal comma
    };
    {
        NoiseResultsForm form(*session);
        for (const QStringList& row : typed)
            enterRow(form, row);
        form.calculateClicked();
        EXPECT_EQ(form.signLabels().first()->text(), QStringLiteral("(±"));
    }
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();

    // What the calculator gives for the same input is what is stored, unrounded.
    QList<tvx::measure::noise::NoiseTaskRow> rows;
    for (const QStringList& r : typed)
        rows.append({r[0], r[1], r[2], r[3], QString(r[4]).replace(QLatin1Char('.'), QLatin1Char(','))});
    const auto settings = tvx::measure::readMethodSettings(module->connection(), this->method);
    const auto outcome = tvx::measure::noise::computeNoise({tvx::measure::noise::noiseMethod(settings), rows});
    ASSERT_TRUE(outcome.ok());
    const auto& result = *outcome.result;
    const auto stored = tvx::measure::noise::positionValues(result);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("HALZLEC"), it.key(), position).toDouble(), it.value().toDouble())
            << it.key().toStdString();
    // Two 240-minute tasks at 80 and 90 dB: the energy mean over the day.
    EXPECT_NEAR(result.LEX8h, 10 * std::log10((1e8 + 1e9) / 2), 1e-9);
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"),
                    QStringLiteral("NrHalZlec = ? AND LCPIK = '125,5' AND LPik = 125.5"), {position}),
              1);

    // Shown with WynikMiejsc = 1 and KrotnoscMiejsc = 2 decimals.
    tvx::data::Table& positions = session->positions();
    EXPECT_EQ(positions.field(QStringLiteral("LEX8h")).displayText(), formats::fixed(result.LEX8h, 1));
    EXPECT_EQ(positions.field(QStringLiteral("KLEX8h")).displayText(), formats::fixed(result.KLEX8h, 2));

    tvx::measure::noise::NoisePositionsForm list(*session);
    list.print(0);
    ASSERT_EQ(printed.size(), 1);
    const QString dump = printed.first();
    const QStringList expectedTexts{QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                                    QStringLiteral("STANOWISKO - 1"),
                                    QStringLiteral("Operator"),
                                    QString(formats::fixed(result.LEX8h, 1) + QStringLiteral(" (±") +
                                            formats::fixed(result.ULEX8h, 1) + QLatin1Char(')')),
                                    formats::fixed(result.KLEX8h, 2),
                                    formats::fixed(result.KLMaks, 2),
                                    formats::fixed(result.rows[0].LAEQj, 1),
                                    formats::fixed(result.rows[1].LEX8j, 1),
                                    QStringLiteral("95 97,5"),
                                    QStringLiteral("125,5"),
                                    QStringLiteral("Strona: 1"),
                                    QStringLiteral("Nr zlecenia: H/1")};
    for (const QString& expected : expectedTexts)
        EXPECT_TRUE(dump.contains(expected)) << expected.toStdString() << "\n" << dump.toStdString();
}

TEST_F(NoiseFormsTest, TasksCopiedFromASpreadsheetFillTheGridAsTypingWouldOrNotAtAll)
{
    NoiseResultsForm form(*session);
    form.show();
    tvx::widgets::DbGrid* grid = form.grid();
    const auto paste = [grid](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    };
    // Two tasks as LibreOffice Calc copies them: a decimal point where the lists take the comma.
    paste(QStringLiteral("Obsługa prasy\t240\t80.5 81\t95\t120\r\nSzlifowanie\t240\t90\t101\t125,5\r\n"));
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec = ?"), {position}), 2);
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"),
                    QStringLiteral("NrHalZlec = ? AND OpisCzynnosci = 'Obsługa prasy' AND LAEQi = '80,5 81'"),
                    {position}),
              1);
    EXPECT_EQ(cellText(grid, 1, NoiseResultsForm::Peaks), QStringLiteral("125,5"));

    // A third task with a word among its levels: stopped at that cell, nothing of it kept.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    paste(QStringLiteral("Szlifowanie\t200\t91\t101\t126\nWiercenie\t120\t85 dB\t99\t120\n"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Błąd danych: kolumna 3, wiersz 3 ! Popraw dane.")});
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec = ?"), {position}), 2);
    EXPECT_EQ(
        count(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec = ? AND CzasEksp = '200'"), {position}),
        0);
    EXPECT_EQ(grid->model()->rowCount(), 2);
}

TEST_F(NoiseFormsTest, ValueListCellsTakeDigitsSeparatorsAndTheDecimalCommaOnly)
{
    NoiseResultsForm form(*session);
    form.addRowAtEnd();
    const struct {
        QString input;
        bool paste;
        QString kept;
    } cases[] = {
        {QStringLiteral("85.2x; 86"), false, QStringLiteral("85,2; 86")},
        {QStringLiteral("80\t81\n82"), true, QStringLiteral("80 81 82")},
        {QStringLiteral("abc"), true, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(type(form, 0, NoiseResultsForm::Levels, c.input, c.paste), c.kept) << c.input.toStdString();

    type(form, 0, NoiseResultsForm::Levels, QStringLiteral("85,2; 86 87"));
    form.showCell(0, NoiseResultsForm::Levels);
    EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("85,2\n86\n87"));
    EXPECT_EQ(form.results().field(QStringLiteral("LAEQi")).asString(), QStringLiteral("85,2; 86 87"));
    // Computed columns cannot be typed into.
    const QModelIndex computed = form.grid()->model()->index(0, NoiseResultsForm::TaskLevel);
    EXPECT_EQ(
        form.grid()->itemDelegateForIndex(computed)->createEditor(form.grid()->viewport(), {}, computed),
        nullptr);
    form.results().cancel();
}

TEST_F(NoiseFormsTest, TheMemoFollowsTheCellUnderTheCursorWhenItIsEdited)
{
    makeTask(position, QStringLiteral("240"), QStringLiteral("80 81"), QStringLiteral("95"), QStringLiteral("120"));
    makeTask(position, QStringLiteral("240"), QStringLiteral("90"), QStringLiteral("101"), QStringLiteral("125"));
    NoiseResultsForm form(*session);
    tvx::widgets::DbGrid* grid = form.grid();
    grid->setCurrentIndex(grid->model()->index(0, NoiseResultsForm::Levels));
    form.showCell(0, NoiseResultsForm::Levels);
    ASSERT_EQ(form.memo()->toPlainText(), QStringLiteral("80\n81"));

    // Typed into the cell under the cursor: the memo lists the new values, no click needed.
    type(form, 0, NoiseResultsForm::Levels, QStringLiteral("85,2; 86 87"));
    EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("85,2\n86\n87"));
    form.results().post();
    // Posting re-reads the rows; the cursor stays on its cell and the memo with it.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, NoiseResultsForm::Levels));
    EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("85,2\n86\n87"));

    // On another value list of the same row, an edit there shows that list.
    grid->setCurrentIndex(grid->model()->index(0, NoiseResultsForm::Maxima));
    type(form, 0, NoiseResultsForm::Maxima, QStringLiteral("96 97,5"));
    EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("96\n97,5"));
    form.results().post();

    // An edit of the second row, with the cursor there, replaces the first row's values in the memo.
    grid->setCurrentIndex(grid->model()->index(1, NoiseResultsForm::Levels));
    type(form, 1, NoiseResultsForm::Levels, QStringLiteral("91 92"));
    EXPECT_EQ(form.memo()->toPlainText(), QStringLiteral("91\n92"));
    form.results().post();
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec = ? AND LAEQi = '91 92'"), {position}), 1);
}

TEST_F(NoiseFormsTest, NieToTheRecalculationQuestionKeepsTheStoredResults)
{
    const qint64 task = makeTask(position, QStringLiteral("480"), QStringLiteral("85"), QStringLiteral("100"),
                                 QStringLiteral("130"));
    session->positions().refresh();
    NoiseResultsForm form(*session);
    form.calculateClicked();
    const double first = valueOf(QStringLiteral("HALZLEC"), QStringLiteral("LEX8h"), position).toDouble();
    module->connection().exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQi = '95' WHERE NumerRec = ?"), {task});
    form.results().refresh();

    ui.answerKomunikat(tvx::Interaction::No);
    form.calculateClicked();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Wykonać ponownie obliczenia ?")});
    EXPECT_DOUBLE_EQ(valueOf(QStringLiteral("HALZLEC"), QStringLiteral("LEX8h"), position).toDouble(), first);

    ui.answerKomunikat(tvx::Interaction::Closed); // the close box recomputes
    form.calculateClicked();
    EXPECT_NEAR(valueOf(QStringLiteral("HALZLEC"), QStringLiteral("LEX8h"), position).toDouble(), first + 10,
                1e-9);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(NoiseFormsTest, ResultsCopiedFromAnotherPositionArriveAsTypedWithoutComputedValues)
{
    const qint64 earlier = makePosition(
        makeScopeLine(makeOrder(client, QStringLiteral("H/0"), QStringLiteral("2025-05-05")), method),
        QStringLiteral("Operator 2025"));
    makeTask(earlier, QStringLiteral("200 220"), QStringLiteral("84,1 85"), QStringLiteral("99"),
             QStringLiteral("121"), QStringLiteral("Cięcie"));
    makeTask(earlier, QStringLiteral("260"), QStringLiteral("79"), QStringLiteral("93,5"),
             QStringLiteral("118"), QStringLiteral("Pakowanie"));
    module->connection().exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQj = 84.6, LEX8j = 81.2"));
    NoiseResultsForm form(*session);
    tvx::test::whenShown<tvx::measure::noise::NoiseResultsCopyForm>([&](tvx::measure::noise::NoiseResultsCopyForm* copy) {
        EXPECT_EQ(copy->windowTitle(), QStringLiteral("Kopiuj wyniki dla hałasu, ekspozycja 8 godzinna."));
        ASSERT_TRUE(copy->positions().locate(QStringLiteral("NumerRec"), earlier));
        EXPECT_EQ(copy->tasks().recordCount(), 2);
        copy->findChild<QToolButton*>(QStringLiteral("paste"))->click();
    });
    form.copyResultsClicked();

    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec = ?"), {position}), 2);
    EXPECT_EQ(
        count(QStringLiteral("HALWYNIKI"),
              QStringLiteral("NrHalZlec = ? AND OpisCzynnosci = 'Cięcie' AND CzasEksp = '200 220' AND "
                             "LAEQi = '84,1 85' AND LAMaks = '99' AND LCPIK = '121' AND LAEQj IS NULL AND "
                             "LEX8j IS NULL"),
              {position}),
        1);
    EXPECT_EQ(form.results().recordCount(), 2);
}

TEST_F(NoiseFormsTest, TheSpectrumOfATaskShowsItsOverallLevelsAndKeepsTheBands)
{
    const qint64 task = makeTask(position, QStringLiteral("480"), QStringLiteral("85"), QStringLiteral("100"),
                                 QStringLiteral("130"));
    NoiseResultsForm form(*session);
    QString linear;
    ui.answerKomunikat(tvx::Interaction::First); // save the bands on closing
    tvx::test::whenShown<tvx::measure::noise::NoiseOctaveBandsForm>([&](tvx::measure::noise::NoiseOctaveBandsForm* spectrum) {
        for (int b = 0; b < 10; ++b)
            QTest::keyClicks(spectrum->bandEdit(b), QStringLiteral("80"));
        spectrum->calculate();
        linear = spectrum->shownResult(QStringLiteral("L LIN"));
        spectrum->close();
    });
    form.openSpectrum();

    EXPECT_EQ(linear, formats::fixed(10 * std::log10(10 * std::pow(10.0, 8.0)), 2));
    EXPECT_EQ(count(QStringLiteral("HALWYNWIDMO"),
                    QStringLiteral("NrHalWyn = ? AND W31Hz = 80 AND W16kHz = 80"), {task}),
              1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

} // namespace

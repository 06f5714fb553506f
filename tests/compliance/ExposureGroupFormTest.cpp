// The group's form driven as a person does: a new group from a chemical scope
// line's defaults, results chosen in the picker and typed into the grid,
// "Oceń" with its figures, verdict and plot, the next measurement handed to
// the due-date register, the printout read back as text, and the screen fit.
#include "ComplianceFixture.h"

#include "compliance/ExposureGroupForm.h"
#include "compliance/ProbabilityPlotPainter.h"
#include "compliance/SourcePickerDialog.h"
#include "platform/data/Table.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/TextDump.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/ErrorHandling.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace tvx;
using namespace tvx::compliance;

namespace {

class ExposureGroupFormTest : public test::ComplianceFixture {
protected:
    void SetUp() override
    {
        ComplianceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setInteraction(&ui);
        widgets::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        acme = client(QStringLiteral("Lakiernia Sp. z o.o."));
        const qint64 toluen = method(QStringLiteral("CD"), QStringLiteral("Toluen"), 100);
        const qint64 xylene = method(QStringLiteral("CD"), QStringLiteral("Ksylen"), 100);
        const qint64 line = scopeLine(acme, toluen, QStringLiteral("3/2026"), QDate(2026, 1, 5));
        const qint64 other = scopeLine(acme, xylene, QStringLiteral("4/2026"), QDate(2026, 1, 6));
        // Eight shifts of toluene (one below the limit of quantification) and one of xylene.
        const char* values[] = {"12,4", "18,9", "9,7", "22,1", "15,3", "31,0", "poniżej 5,0"};
        for (int i = 0; i < 7; ++i)
            position(QStringLiteral("CHEMDIZLEC"), line, QDate(2026, 1, 10 + i),
                     QStringLiteral("Lakiernik %1").arg(i + 1),
                     {{QStringLiteral("Cw"), QString::fromUtf8(values[i])}});
        position(QStringLiteral("CHEMDIZLEC"), other, QDate(2026, 1, 20), QStringLiteral("Magazynier"),
                 {{QStringLiteral("Cw"), QStringLiteral("3,0")}});
    }
    void TearDown() override
    {
        widgets::setErrorHandler({});
        ComplianceFixture::TearDown();
    }

    template <class W = QWidget> W* child(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QString text(QWidget& form, const char* label) { return child<QLabel>(form, label)->text(); }

    /// Types `value` into a cell of the grid as a user would, through the cell's editor.
    void typeCell(widgets::DbGrid* grid, int row, int column, const QString& value)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_TRUE(edit) << "no line editor in column " << column;
        delegate->setEditorData(editor.get(), index);
        edit->clear();
        QTest::keyClicks(edit, value);
        delegate->setModelData(editor.get(), grid->model(), index);
    }

    qint64 acme = 0;
    QStringList errors;
};

TEST_F(ExposureGroupFormTest, AGroupFromPositionsAndATypedResultIsAssessedPlottedAndDated)
{
    GroupDefaults defaults;
    defaults.agent = QStringLiteral("Toluen");
    defaults.limit = 100;
    ExposureGroupForm form(connection(), acme, QStringLiteral("Lakiernia Sp. z o.o."), defaults,
                           QDate(2026, 3, 31));
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    child<QPushButton>(form, "newGroupButton")->click();
    QTest::keyClicks(child(form, "nameEdit"), QStringLiteral("Lakiernicy"));
    EXPECT_EQ(child<QLineEdit>(form, "agentEdit")->text(), QStringLiteral("Toluen"));
    EXPECT_EQ(child<QLineEdit>(form, "limitEdit")->text(), QStringLiteral("100"));

    // The picker offers the client's eight 8-hour indices and checks those of toluene.
    int offered = 0;
    QStringList checked;
    test::whenShown<SourcePickerDialog>([&](SourcePickerDialog* picker) {
        QTableWidget* t = picker->table();
        offered = t->rowCount();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->checkState() == Qt::Checked)
                checked << t->item(r, 2)->text();
        test::clickChild<QPushButton>(picker, "addChosenButton");
    });
    child<QPushButton>(form, "addFromPositionsButton")->click();
    EXPECT_EQ(offered, 8);
    EXPECT_EQ(checked.size(), 7);
    EXPECT_FALSE(checked.join(u'|').contains(QStringLiteral("Magazynier")));
    auto* grid = child<widgets::DbGrid>(form, "resultGrid");
    ASSERT_EQ(grid->model()->rowCount(), 7);

    // The eighth shift was measured elsewhere: typed in by hand.
    child<QPushButton>(form, "addTypedButton")->click();
    ASSERT_EQ(grid->model()->rowCount(), 8);
    typeCell(grid, 7, 2, QStringLiteral("14,2"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    typeCell(grid, 7, 1, QStringLiteral("Lakiernik 8"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    child<QPushButton>(form, "assessButton")->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // The same eight results as docs/examples/compliance.json.
    EXPECT_EQ(text(form, "countLabel"),
              QStringLiteral("Liczba wyników: 8 (poniżej granicy oznaczalności: 1)"));
    EXPECT_EQ(text(form, "testLabel"), QStringLiteral("Test: statystyczny"));
    EXPECT_EQ(text(form, "gmLabel"), QStringLiteral("GM = 13,06 mg/m3"));
    EXPECT_EQ(text(form, "gsdLabel"), QStringLiteral("GSD = 2,133"));
    EXPECT_EQ(text(form, "urLabel"), QStringLiteral("UR = 2,687"));
    EXPECT_EQ(text(form, "utLabel"), QStringLiteral("UT = 2,072 (dla 8 wyników)"));
    EXPECT_EQ(text(form, "utlLabel"), QStringLiteral("UTL 95 %/70 % = 62,73 mg/m3"));
    EXPECT_EQ(text(form, "exceedanceLabel"),
              QStringLiteral("Frakcja przekroczeń NDS (estymator punktowy): 0,360 %"));
    EXPECT_TRUE(text(form, "verdictLabel").startsWith(QStringLiteral("Zgodność z NDS: UR > UT")));
    EXPECT_TRUE(text(form, "loqLabel").contains(QStringLiteral("GO/2")));
    EXPECT_EQ(text(form, "intervalLabel"), QStringLiteral("Następny pomiar: za 24 miesiące, do 31.03.2028"));

    auto* plot = child<ProbabilityPlotWidget>(form, "wykresProbabilistyczny");
    ASSERT_EQ(plot->plot().points.size(), 8u);
    EXPECT_DOUBLE_EQ(plot->plot().points.front().value, 2.5); // < 5,0 enters as half the limit
    EXPECT_TRUE(plot->plot().points.front().belowLoq);
    EXPECT_DOUBLE_EQ(plot->plot().oel, 100);
    EXPECT_NEAR(plot->plot().utl, 62.7326, 1e-4);
    EXPECT_LT(plot->plot().points.front().score, plot->plot().points.back().score);

    // The next measurement goes to the due-date register.
    auto* saveDue = child<QPushButton>(form, "saveDueButton");
    ASSERT_TRUE(saveDue->isEnabled());
    saveDue->click();
    QSqlQuery q =
        connection().exec(QStringLiteral("SELECT TerminPomiaru, Werdykt, Nazwa FROM GRUPYNARAZENIA"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().left(10), QStringLiteral("2028-03-31"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Zgodność"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Lakiernicy"));
    EXPECT_TRUE(ui.texts().join(u'|').contains(QStringLiteral("31.03.2028")));

    // The printout says what the form shows, with the results and the plot.
    const QString printed = print::TextDump::of(print::ReportLayout::prepare(*assessmentReport(
        form.sheet(), *form.findChild<widgets::DbGrid*>(QStringLiteral("resultGrid"))->dataSet())));
    for (const char* expected :
         {"OCENA ZGODNOŚCI NARAŻENIA Z WARTOŚCIĄ DOPUSZCZALNĄ (PN-EN 689)", "Klient: Lakiernia Sp. z o.o.",
          "Grupa narażenia jednorodnego: Lakiernicy", "Czynnik: Toluen (Czynnik chemiczny - NDS (8 h))",
          "Wartość dopuszczalna: NDS = 100 mg/m3", "UTL 95 %/70 % = 62,73 mg/m3",
          "Następny pomiar: za 24 miesiące, do 31.03.2028", "Lakiernik 8", "< 5", "wpisany ręcznie",
          "Zlecenie 3/2026, Lakiernik 1 (Hala), Cw [CD]", "[obraz]"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                   << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("0000000"))) << printed.toStdString();
}

TEST_F(ExposureGroupFormTest, ThreeResultsGetThePreliminaryTestAndARefusalIsShown)
{
    ExposureGroupForm form(connection(), acme, QStringLiteral("Lakiernia"), std::nullopt, QDate(2026, 3, 31));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    child<QPushButton>(form, "assessButton")->click();
    EXPECT_TRUE(ui.texts().join(u'|').contains(QStringLiteral("Dodaj grupę narażenia jednorodnego")));

    child<QPushButton>(form, "newGroupButton")->click();
    QTest::keyClicks(child(form, "nameEdit"), QStringLiteral("Magazyn"));
    QTest::keyClicks(child(form, "agentEdit"), QStringLiteral("Ksylen"));
    QTest::keyClicks(child(form, "limitEdit"), QStringLiteral("100"));
    auto* grid = child<widgets::DbGrid>(form, "resultGrid");
    for (const char* v : {"3", "4,5"}) {
        child<QPushButton>(form, "addTypedButton")->click();
        typeCell(grid, grid->model()->rowCount() - 1, 2, QString::fromUtf8(v));
    }
    child<QPushButton>(form, "assessButton")->click();
    EXPECT_TRUE(text(form, "verdictLabel")
                    .startsWith(QStringLiteral("Odmowa oceny: Ocena wymaga co najmniej 3 wyników")))
        << text(form, "verdictLabel").toStdString();
    EXPECT_FALSE(child<QPushButton>(form, "saveDueButton")->isEnabled());

    child<QPushButton>(form, "addTypedButton")->click();
    typeCell(grid, 2, 2, QStringLiteral("9,9"));
    child<QPushButton>(form, "assessButton")->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_EQ(text(form, "testLabel"), QStringLiteral("Test: wstępny"));
    EXPECT_EQ(text(form, "verdictLabel"),
              QStringLiteral("Zgodność z NDS: wszystkie 3 wyniki są mniejsze od 0,1 NDS (test wstępny)."));
    EXPECT_EQ(text(form, "intervalLabel"), QStringLiteral("Następny pomiar: za 36 miesięcy, do 31.03.2029"));
}

TEST_F(ExposureGroupFormTest, ClosingWithAnUnsavedGroupAsksAndKeepsOrDropsIt)
{
    ExposureGroupForm form(connection(), acme, QStringLiteral("Lakiernia"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const auto& [answer, kept] : {std::pair{Interaction::Cancel, 0}, std::pair{Interaction::No, 0}}) {
        child<QPushButton>(form, "newGroupButton")->click();
        QTest::keyClicks(child(form, "nameEdit"), QStringLiteral("Szlifiernia"));
        ui.answerKomunikat(answer);
        child<QPushButton>(form, "closeButton")->click();
        EXPECT_EQ(form.isVisible(), answer == Interaction::Cancel);
        EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIA")), kept);
        if (answer == Interaction::Cancel) {
            form.groups().cancel();
        } else {
            form.show();
        }
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    child<QPushButton>(form, "newGroupButton")->click();
    QTest::keyClicks(child(form, "nameEdit"), QStringLiteral("Szlifiernia"));
    QTest::keyClicks(child(form, "agentEdit"), QStringLiteral("Drewno bukowe"));
    QTest::keyClicks(child(form, "limitEdit"), QStringLiteral("2"));
    ui.answerKomunikat(Interaction::First);
    child<QPushButton>(form, "closeButton")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(count(QStringLiteral("GRUPYNARAZENIA"), QStringLiteral("Nazwa = 'Szlifiernia'")), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(ExposureGroupFormTest, FitsTheScreenWithEveryButtonInside)
{
    ExposureGroupForm form(connection(), acme, QStringLiteral("Lakiernia"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_LE(form.frameGeometry().width(), 1366);
    EXPECT_LE(form.frameGeometry().height(), 768);
    for (QPushButton* b : form.findChildren<QPushButton*>()) {
        const QRect r(b->mapTo(&form, QPoint(0, 0)), b->size());
        EXPECT_TRUE(form.rect().contains(r)) << b->text().toStdString();
    }
}

} // namespace

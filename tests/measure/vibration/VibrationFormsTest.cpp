// The vibration domains through their windows: the results forms, "Oblicz"
// storing what the calculators give, the positions list and the cascade.
#include "measure/MeasureFixture.h"

#include "measure/common/ResultsCopyForm.h"
#include "measure/vibration/VibrationResultsForm.h"
#include "platform/widgets/ChangeHistoryButton.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

namespace {

using tvx::measure::vibration::VibrationResultsForm;

class VibrationFormsTest : public tvx::test::MeasureFixture {
protected:
    void open(const QString& code)
    {
        client = makeClient(QStringLiteral("Kamieniołom"));
        order = makeOrder(client, QStringLiteral("D/1"));
        method = makeMethod(code, 2, 2, 2, 0.02);
        line = makeScopeLine(order, method);
        table = code == QLatin1String("DM") ? QStringLiteral("DRGMIZLEC") : QStringLiteral("DRGOGZLEC");
        position =
            insert(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                                  "Stanowisko) VALUES (?, '2026-03-05', '2026-03-06', 'Plac', 'Operator')")
                       .arg(table),
                   {line});
        goTo(client, order, line);
        session = std::make_unique<tvx::measure::PositionSession>(*module, tvx::measure::builtDomains(),
                                                                  *tvx::measure::builtDomains().find(code));
        ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), position));
    }
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }
    qint64 handArmTask(const char* minutes, const char* x, const char* y, const char* z,
                       const QVariant& x2 = {}, const QVariant& y2 = {}, const QVariant& z2 = {})
    {
        return insert(
            QStringLiteral("INSERT INTO DRGMIWYNIKI (NrDrgMiZlec, OpisCzynnosci, CzasEksp, AxRp, AyRp, AzRp, "
                           "AxRl, AyRl, AzRl) VALUES (?, 'Szlifowanie', ?, ?, ?, ?, ?, ?, ?)"),
            {position, QString::fromUtf8(minutes), QString::fromUtf8(x), QString::fromUtf8(y),
             QString::fromUtf8(z), x2, y2, z2});
    }
    qint64 wholeBodyTask(const char* minutes, const char* x, const char* y, const char* z)
    {
        return insert(
            QStringLiteral("INSERT INTO DRGOGWYNIKI (NrDrgOgZlec, OpisCzynnosci, CzasEksp, Ax, Ay, Az) "
                           "VALUES (?, 'Jazda', ?, ?, ?, ?)"),
            {position, QString::fromUtf8(minutes), QString::fromUtf8(x), QString::fromUtf8(y),
             QString::fromUtf8(z)});
    }

    qint64 client = 0, order = 0, method = 0, line = 0, position = 0;
    QString table;
    std::unique_ptr<tvx::measure::PositionSession> session;
};

TEST_F(VibrationFormsTest, HandArmHasAGridPerHandOnTheSameTasksAndLeavesTheSideToTheLocation)
{
    open(QStringLiteral("DM"));
    handArmTask("480", "2", "2", "1");
    VibrationResultsForm form(*session);
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm42"));
    ASSERT_EQ(form.gridCount(), 2);
    EXPECT_EQ(&form.rows(0), &form.rows(1)); // one table of tasks, two views of it
    EXPECT_EQ(form.columns(0).value(3).column.field, QStringLiteral("AxRp"));
    EXPECT_EQ(form.columns(1).value(3).column.field, QStringLiteral("AxRl"));
    EXPECT_EQ(form.columns(1).value(1).column.field, QStringLiteral("LokalizacjaRl"));
    const QLabel* first = form.findChild<QLabel*>(QStringLiteral("gridCaption"));
    const QLabel* second = form.findChild<QLabel*>(QStringLiteral("gridCaption2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(),
              QStringLiteral("Ręka pierwsza (prawa lub lewa, podać w opisie lokalizacji przetworników)"));
    EXPECT_EQ(second->text(),
              QStringLiteral("Ręka druga (lewa lub prawa, podać w opisie lokalizacji przetworników)"));
}

TEST_F(VibrationFormsTest, TheResultsFormOffersTheHistoryOfItsPositionWithItsTasks)
{
    open(QStringLiteral("DM"));
    handArmTask("480", "2", "2", "1");
    QStringList asked;
    tvx::widgets::setHistoryViewer([&asked](QWidget*, tvx::data::Connection&, const QString& shownTable, qint64 key,
                                            bool details) {
        asked << QStringLiteral("%1/%2/%3").arg(shownTable).arg(key).arg(details);
    });
    VibrationResultsForm form(*session);
    form.show();
    auto* history = form.findChild<QAbstractButton*>(QStringLiteral("historyButton"));
    ASSERT_NE(history, nullptr) << "\"Historia zmian\" on the results form";
    EXPECT_EQ(history->text(), QStringLiteral("Historia zmian"));
    history->click();
    // On SQLite a row's identity is its NumerRec.
    EXPECT_EQ(asked, QStringList{QStringLiteral("DRGMIZLEC/%1/1").arg(position)});
    EXPECT_LE(form.frameGeometry().width(), 1366);
    tvx::widgets::setHistoryViewer({});
}

TEST_F(VibrationFormsTest, ObliczStoresBothHandsAndLeavesASecondHandWithoutReadingsEmpty)
{
    open(QStringLiteral("DM"));
    const qint64 one = handArmTask("460", "2", "2", "1");
    const qint64 two =
        handArmTask("20", "4,8", "6,4", "0", QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("0"));
    {
        VibrationResultsForm form(*session);
        form.calculateClicked();
        EXPECT_EQ(form.signLabels().first()->text(), QStringLiteral("(±"));
    }
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();
    // A(8) = sqrt((9 * 460 + 64 * 20) / 480); A(30min) = 8 of the short task.
    EXPECT_NEAR(valueOf(table, QStringLiteral("A8hRp"), position).toDouble(),
                std::sqrt((9.0 * 460 + 64 * 20) / 480), 1e-12);
    EXPECT_NEAR(valueOf(table, QStringLiteral("A30mRp"), position).toDouble(), 8.0, 1e-12);
    EXPECT_NEAR(valueOf(table, QStringLiteral("A8hRl"), position).toDouble(), 5 * std::sqrt(20.0 / 480),
                1e-12);
    EXPECT_NEAR(valueOf(table, QStringLiteral("TeRl"), position).toDouble(), 20, 1e-12);
    EXPECT_TRUE(valueOf(QStringLiteral("DRGMIWYNIKI"), QStringLiteral("AvRl"), one).isNull());
    EXPECT_NEAR(valueOf(QStringLiteral("DRGMIWYNIKI"), QStringLiteral("AvRl"), two).toDouble(), 5.0, 1e-12);
}

TEST_F(VibrationFormsTest, ABadSecondHandItemInALaterRowStopsObliczWithItsRowAndStoresNothing)
{
    open(QStringLiteral("DM"));
    const qint64 one = handArmTask("240", "2", "2", "1");
    handArmTask("120", "2", "2", "1", QStringLiteral("1,,2"), QStringLiteral("1"), QStringLiteral("1"));
    {
        VibrationResultsForm form(*session);
        form.calculateClicked();
        // The second hand's grid shows the bad cell.
        EXPECT_EQ(form.grid(1)->currentIndex(), form.grid(1)->model()->index(1, 3));
    }
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(
                              "Błąd danych: kolumna 4, wiersz 2, tabela ręka druga ! Popraw dane.")});
    EXPECT_TRUE(valueOf(table, QStringLiteral("A8hRp"), position).isNull());
    EXPECT_TRUE(valueOf(QStringLiteral("DRGMIWYNIKI"), QStringLiteral("AvRp"), one).isNull());
}

TEST_F(VibrationFormsTest, WholeBodyWithAnAxisOfZeroReadingsComputes)
{
    open(QStringLiteral("DO"));
    wholeBodyTask("480", "0,5", "0 0", "0,6");
    {
        VibrationResultsForm form(*session);
        EXPECT_EQ(form.objectName(), QStringLiteral("TForm38"));
        EXPECT_EQ(form.gridCount(), 1);
        form.calculateClicked();
    }
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valueOf(table, QStringLiteral("AY8h"), position).toDouble(), 0.0);
    EXPECT_FALSE(valueOf(table, QStringLiteral("UAY8h"), position).isNull());
    EXPECT_NEAR(valueOf(table, QStringLiteral("A8h"), position).toDouble(), 0.7, 1e-12);
    EXPECT_NEAR(valueOf(table, QStringLiteral("KA8h"), position).toDouble(), 0.875, 1e-12);
    EXPECT_TRUE(valueOf(table, QStringLiteral("AMax"), position).isNull());
}

TEST_F(VibrationFormsTest, TheHandArmListNamesTheHandsFirstAndSecondNeverASide)
{
    const tvx::measure::DomainDescriptor& dm = *tvx::measure::builtDomains().find(QStringLiteral("DM"));
    EXPECT_EQ(dm.listCaption, QStringLiteral("Drgania miejscowe - lista stanowisk"));
    int first = 0, second = 0;
    for (const tvx::widgets::GridColumn& c : dm.listColumns) {
        EXPECT_FALSE(c.title.contains(QStringLiteral("Prawa"), Qt::CaseInsensitive)) << c.title.toStdString();
        EXPECT_FALSE(c.title.contains(QStringLiteral("Lewa"), Qt::CaseInsensitive)) << c.title.toStdString();
        first +=
            c.title.startsWith(QStringLiteral("Ręka pierwsza")) && c.field.endsWith(QStringLiteral("Rp"));
        second += c.title.startsWith(QStringLiteral("Ręka druga")) && c.field.endsWith(QStringLiteral("Rl"));
    }
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 5);
}

TEST_F(VibrationFormsTest, DeletingAPositionRemovesItsTasks)
{
    open(QStringLiteral("DO"));
    wholeBodyTask("240", "0,5", "0,3", "0,6");
    wholeBodyTask("240", "0,4", "0,3", "0,5");
    ASSERT_EQ(count(QStringLiteral("DRGOGWYNIKI"), QStringLiteral("NrDrgOgZlec = ?"), {position}), 2);
    session->positions().remove();
    EXPECT_EQ(count(QStringLiteral("DRGOGZLEC"), QStringLiteral("NumerRec = ?"), {position}), 0);
    EXPECT_EQ(count(QStringLiteral("DRGOGWYNIKI"), QStringLiteral("NrDrgOgZlec = ?"), {position}), 0);
}

TEST_F(VibrationFormsTest, ResultsCopiedFromAnEarlierPositionArriveAsTypedWithoutComputedValues)
{
    open(QStringLiteral("DM"));
    const qint64 current = position;
    // An earlier order of the same client with a hand-arm position of two tasks, already computed.
    const qint64 earlierLine =
        makeScopeLine(makeOrder(client, QStringLiteral("D/0"), QStringLiteral("2025-05-05")), method);
    position = insert(
        QStringLiteral("INSERT INTO DRGMIZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                       "Stanowisko) VALUES (?, '2025-05-07', '2025-05-08', 'Hala', 'Szlifierz 2025')"),
        {earlierLine});
    const qint64 earlier = position;
    handArmTask("200 220", "3,1 3,3", "2,4", "1,8", QStringLiteral("2,6"), QStringLiteral("2,9"),
                QStringLiteral("1,5"));
    handArmTask("60", "4,2", "3,6", "2,2");
    module->connection().exec(QStringLiteral("UPDATE DRGMIWYNIKI SET AvRp = 4.4 WHERE NrDrgMiZlec = ?"),
                              {earlier});
    position = current;

    VibrationResultsForm form(*session);
    tvx::test::whenShown<tvx::measure::ResultsCopyForm>([&](tvx::measure::ResultsCopyForm* copy) {
        EXPECT_EQ(copy->windowTitle(), QStringLiteral("Kopiuj wyniki dla drgań miejscowych."));
        EXPECT_EQ(copy->objectName(), QStringLiteral("TForm43"));
        ASSERT_TRUE(copy->positions().locate(QStringLiteral("NumerRec"), earlier));
        EXPECT_EQ(copy->tasks().recordCount(), 2);
        copy->findChild<QToolButton*>(QStringLiteral("paste"))->click();
    });
    form.copyResultsClicked();

    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("DRGMIWYNIKI"), QStringLiteral("NrDrgMiZlec = ?"), {current}), 2);
    EXPECT_EQ(count(QStringLiteral("DRGMIWYNIKI"),
                    QStringLiteral(
                        "NrDrgMiZlec = ? AND CzasEksp = '200 220' AND AxRp = '3,1 3,3' AND AxRl = '2,6' AND "
                        "AzRl = '1,5' AND AvRp IS NULL"),
                    {current}),
              1);
    EXPECT_EQ(count(QStringLiteral("DRGMIWYNIKI"),
                    QStringLiteral("NrDrgMiZlec = ? AND CzasEksp = '60' AND AxRl IS NULL"), {current}),
              1);
}

} // namespace

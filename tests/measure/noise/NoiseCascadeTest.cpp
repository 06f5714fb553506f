#include "measure/MeasureFixture.h"

#include "measure/noise/NoisePositionsForm.h"
#include "measure/noise/NoiseResultsForm.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

namespace {

class NoiseCascadeTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Walcownia"));
        order = makeOrder(client, QStringLiteral("W/1"));
        line = makeScopeLine(order, makeMethod(QStringLiteral("HS")));
        goTo(client, order, line);
    }

    /// A position with two tasks, each with a spectrum row.
    qint64 positionWithTasks(const QString& name, const QString& secondLevels = QStringLiteral("88 89"))
    {
        const qint64 p = makePosition(line, name);
        for (const QString& levels : {QStringLiteral("84"), secondLevels}) {
            const qint64 task =
                makeTask(p, QStringLiteral("240"), levels, QStringLiteral("99"), QStringLiteral("120"));
            insert(QStringLiteral("INSERT INTO HALWYNWIDMO (NrHalWyn, W1kHz) VALUES (?, 80)"), {task});
        }
        return p;
    }
    int tasksOf(qint64 p) { return count(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec = ?"), {p}); }
    int spectraOf(qint64 p)
    {
        return count(QStringLiteral("HALWYNWIDMO"),
                     QStringLiteral("NrHalWyn IN (SELECT NumerRec FROM HALWYNIKI WHERE NrHalZlec = ?)"), {p});
    }
    int computedOf(qint64 p)
    {
        return count(QStringLiteral("HALWYNIKI"),
                     QStringLiteral(
                         "NrHalZlec = ? AND (LAEQj IS NOT NULL OR LEX8j IS NOT NULL OR LMax IS NOT NULL "
                         "OR LPik IS NOT NULL)"),
                     {p}) +
               count(QStringLiteral("HALZLEC"),
                     QStringLiteral("NumerRec = ? AND (LEX8h IS NOT NULL OR Te IS NOT NULL)"), {p});
    }

    qint64 client = 0, order = 0, line = 0;
};

TEST_F(NoiseCascadeTest, DeletingAPositionTakesItsTasksAndSpectraAndNothingElse)
{
    const qint64 gone = positionWithTasks(QStringLiteral("Do usunięcia"));
    const qint64 kept = positionWithTasks(QStringLiteral("Zostaje"));
    auto session = noiseSession();
    tvx::measure::noise::NoisePositionsForm list(*session);
    ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), gone));
    ui.answerKomunikat(tvx::Interaction::First);
    list.deletePosition();

    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Czy na pewno chcesz usunąć stanowisko i wszystkie związane z "
                                         "nim dane jak wyniki badań.")});
    EXPECT_EQ(count(QStringLiteral("HALZLEC"), QStringLiteral("NumerRec = ?"), {gone}), 0);
    EXPECT_EQ(tasksOf(gone), 0);
    EXPECT_EQ(spectraOf(gone), 0);
    EXPECT_EQ(tasksOf(kept), 2);
    EXPECT_EQ(spectraOf(kept), 2);
    EXPECT_EQ(count(QStringLiteral("HALWYNWIDMO"),
                    QStringLiteral("NrHalWyn NOT IN (SELECT NumerRec FROM HALWYNIKI)")),
              0);

    // The scope line takes its remaining positions with everything below them.
    module->scopeLines().remove();
    EXPECT_EQ(count(QStringLiteral("HALZLEC"), QStringLiteral("NrZleceniaZakr = ?"), {line}), 0);
    EXPECT_EQ(tasksOf(kept), 0);
    EXPECT_EQ(spectraOf(kept), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(NoiseCascadeTest, AWriteThatFailsHalfwayStoresNothing)
{
    const qint64 p = positionWithTasks(QStringLiteral("Odlewnik"));
    // The position's own write fails after the task rows were written.
    module->connection().exec(QStringLiteral("CREATE TRIGGER FailPosition BEFORE UPDATE ON HALZLEC "
                                             "BEGIN SELECT RAISE(ABORT, 'Rekord zablokowany'); END"));
    auto session = noiseSession();
    ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), p));
    {
        tvx::measure::noise::NoiseResultsForm form(*session);
        form.calculateClicked();
        EXPECT_FALSE(form.results().isEditing());
        for (int r = 0; r < form.results().recordCount(); ++r)
            EXPECT_TRUE(
                form.results().valueAt(r, form.results().fieldIndex(QStringLiteral("LAEQj"))).isNull());
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Rekord zablokowany"))) << errors.first().toStdString();
    EXPECT_EQ(computedOf(p), 0);
    EXPECT_FALSE(session->positions().isEditing());
    EXPECT_TRUE(session->positions().field(QStringLiteral("LEX8h")).isNull());
}

TEST_F(NoiseCascadeTest, ABadItemInAnyRowStopsBeforeAnyRowIsWritten)
{
    const qint64 p = positionWithTasks(QStringLiteral("Formierz"), QStringLiteral("88,,5"));
    auto session = noiseSession();
    ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), p));
    {
        tvx::measure::noise::NoiseResultsForm form(*session);
        form.calculateClicked();
    }
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Błąd danych: kolumna 3, wiersz 2 ! Popraw dane.")});
    EXPECT_EQ(computedOf(p), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

} // namespace

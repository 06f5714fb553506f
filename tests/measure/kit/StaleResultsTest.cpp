// Results never silently disagree with what they were computed from: a posted
// row, a changed position input or an "Oblicz" that stops on bad data leaves
// the position not computed until "Oblicz" succeeds again.
#include "../MeasureFixture.h"
#include "../WindowDriver.h"

#include "measure/chemical/ChemicalResultsForm.h"
#include "measure/chemical/ChemicalStationaryResultsForm.h"
#include "measure/kit/PositionCalculation.h"
#include "measure/noise/NoiseResultsForm.h"
#include "platform/widgets/DbEdit.h"

namespace {

using tvx::measure::DomainDescriptor;

class StaleResultsTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Odlewnia"));
        order = makeOrder(client, QStringLiteral("S/1"));
        line = makeScopeLine(order, makeMethod(QStringLiteral("HS")));
        position = makePosition(line, QStringLiteral("Formierz"));
        task = makeTask(position, QStringLiteral("240"), QStringLiteral("85"), QStringLiteral("100"),
                        QStringLiteral("130"));
        makeTask(position, QStringLiteral("240"), QStringLiteral("80"), QStringLiteral("100"), QStringLiteral("130"));
        const DomainDescriptor& hs = *tvx::measure::builtDomains().find(QStringLiteral("HS"));
        ASSERT_TRUE(tvx::measure::computeAndStore(module->connection(), hs, position).ok());
        ASSERT_FALSE(lex().isNull());
        goTo(client, order, line);
        session = noiseSession();
        ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), position));
    }
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }
    QVariant lex() { return valueOf(QStringLiteral("HALZLEC"), QStringLiteral("LEX8h"), position); }

    std::unique_ptr<tvx::measure::PositionSession> session;
    qint64 client = 0, order = 0, line = 0, position = 0, task = 0;
};

TEST_F(StaleResultsTest, PostingAResultsRowClearsThePositionsResultsInTheDatabaseAndOnScreen)
{
    tvx::measure::FormattedTable& rows = session->results();
    rows.open();
    ASSERT_TRUE(rows.locate(QStringLiteral("NumerRec"), task));
    rows.edit();
    rows.field(QStringLiteral("CzasEksp")).setValue(QStringLiteral("0"));
    rows.post();
    EXPECT_TRUE(lex().isNull());
    for (const char* f : {"LEX8h", "ULEX8h", "KLEX8h", "Te", "LAEQTe"})
        EXPECT_TRUE(session->positions().field(QLatin1String(f)).isNull()) << f;
    rows.close();
}

TEST_F(StaleResultsTest, DeletingAResultsRowClearsTheResults)
{
    tvx::measure::FormattedTable& rows = session->results();
    rows.open();
    ASSERT_TRUE(rows.locate(QStringLiteral("NumerRec"), task));
    rows.remove();
    EXPECT_TRUE(lex().isNull());
    rows.close();
}

TEST_F(StaleResultsTest, AnObliczThatStopsOnBadDataLeavesThePositionNotComputed)
{
    module->connection().exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQi = '250' WHERE NumerRec = ?"), {task});
    tvx::measure::noise::NoiseResultsForm form(*session);
    ui.answerKomunikat(tvx::Interaction::First); // compute again
    form.calculateClicked();
    EXPECT_TRUE(lex().isNull());
    EXPECT_TRUE(session->positions().field(QStringLiteral("LEX8h")).isNull());
    // The question, then the error naming the bad reading.
    ASSERT_EQ(ui.texts().size(), 2) << ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ui.texts().first(), QStringLiteral("Wykonać ponownie obliczenia ?"));
}

/// The chemical sample position: computed by the sample data, with position inputs.
class ChemicalStaleResultsTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        QSqlQuery q = module->connection().exec(QStringLiteral(
            "SELECT P.NumerRec, Z.NumerRec, Z.NrZlecenia, O.NrKlienta FROM CHEMDIZLEC P JOIN ZAKRESZLECENIA Z ON "
            "(P.NrZleceniaZakr = Z.NumerRec) JOIN ZLECENIE O ON (Z.NrZlecenia = O.NumerRec) ORDER BY P.NumerRec "
            "LIMIT 1"));
        ASSERT_TRUE(q.next()) << "the sample data has a chemical position";
        position = q.value(0).toLongLong();
        goTo(q.value(3).toLongLong(), q.value(2).toLongLong(), q.value(1).toLongLong());
        session = std::make_unique<tvx::measure::PositionSession>(
            *module, tvx::measure::builtDomains(), *tvx::measure::builtDomains().find(QStringLiteral("CD")));
        ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), position));
        ASSERT_FALSE(cw().isNull());
    }
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }
    QVariant cw() { return valueOf(QStringLiteral("CHEMDIZLEC"), QStringLiteral("Cw"), position); }

    std::unique_ptr<tvx::measure::PositionSession> session;
    qint64 position = 0;
};

TEST_F(ChemicalStaleResultsTest, APositionInputClearsTheResultsAndADescriptionFieldDoesNot)
{
    tvx::measure::FormattedTable& p = session->positions();
    p.edit();
    p.field(QStringLiteral("Stanowisko")).setValue(QStringLiteral("Lakiernik natryskowy"));
    p.post();
    EXPECT_FALSE(cw().isNull()) << "the name plays no part in the computation";

    p.edit();
    p.field(QStringLiteral("PrzeplywC")).setValue(p.field(QStringLiteral("PrzeplywC")).asFloat() + 0.25);
    p.post();
    EXPECT_TRUE(cw().isNull());
    for (const char* f : {"Cw", "UCw", "KCw", "CwChP", "CwChD", "TeC"})
        EXPECT_TRUE(p.field(QLatin1String(f)).isNull()) << f;
}

TEST_F(ChemicalStaleResultsTest, TheResultsFormShowsBothSampleListsAndComputesThemAgain)
{
    tvx::measure::chemical::ChemicalResultsForm form(*session);
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm58"));
    ASSERT_EQ(form.gridCount(), 2);
    EXPECT_EQ(form.rows(0).tableName(), QStringLiteral("CHEMDIWYNIKI"));
    EXPECT_EQ(form.rows(1).tableName(), QStringLiteral("CHEMDICHWYNIKI"));
    EXPECT_GT(form.rows(0).recordCount(), 0);
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Czynniki chemiczne [")));

    // The exposure time counts only for sampling shorter than the exposure.
    session->positions().edit();
    session->positions().field(QStringLiteral("CzasPobRow")).setValue(true);
    EXPECT_FALSE(form.field(QStringLiteral("CzasEksp"))->isEnabled());
    session->positions().field(QStringLiteral("CzasPobRow")).setValue(false);
    EXPECT_TRUE(form.field(QStringLiteral("CzasEksp"))->isEnabled());
    session->positions().field(QStringLiteral("PrzeliczajNaNorm")).setValue(false);
    EXPECT_FALSE(form.field(QStringLiteral("Temp"))->isEnabled());
    session->positions().cancel();

    const QString before = cw().toString();
    ui.answerKomunikat(tvx::Interaction::First); // compute again
    form.calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cw().toString(), before);
}

TEST_F(StaleResultsTest, OpeningATasksSpectrumOrPostingAnEditThatChangedNothingKeepsTheResults)
{
    tvx::measure::noise::NoiseResultsForm form(*session);
    form.show();
    // The "..." of the first task's description: the row is posted, the spectrum opens.
    const bool shown = tvx::test::window::driveModal(
        [&] {
            tvx::test::window::clickEllipsis(form.grid(), 0,
                                             tvx::measure::noise::NoiseResultsForm::Description);
        },
        [](QDialog* spectrum) { spectrum->close(); });
    ASSERT_TRUE(shown) << "the spectrum did not open";
    EXPECT_FALSE(lex().isNull());
    EXPECT_FALSE(session->positions().field(QStringLiteral("LEX8h")).isNull());

    // An edit opened and posted as it was.
    tvx::measure::FormattedTable& rows = form.results();
    ASSERT_TRUE(rows.locate(QStringLiteral("NumerRec"), task));
    rows.edit();
    rows.field(QStringLiteral("CzasEksp")).setValue(QStringLiteral("240"));
    rows.post();
    EXPECT_FALSE(lex().isNull());
    // A real change still clears them.
    rows.edit();
    rows.field(QStringLiteral("CzasEksp")).setValue(QStringLiteral("241"));
    rows.post();
    EXPECT_TRUE(lex().isNull());
}

TEST_F(ChemicalStaleResultsTest, AnInputTypedBackToWhatItWasKeepsTheResults)
{
    tvx::measure::FormattedTable& p = session->positions();
    const double flow = p.field(QStringLiteral("PrzeplywC")).asFloat();
    p.edit();
    p.field(QStringLiteral("PrzeplywC")).setValue(flow + 0.25);
    p.field(QStringLiteral("PrzeplywC")).setValue(flow);
    p.post();
    EXPECT_FALSE(cw().isNull());
    EXPECT_FALSE(p.field(QStringLiteral("Cw")).isNull());
}

TEST_F(ChemicalStaleResultsTest, OpeningTheSamplesOfAStationaryActivityKeepsTheResults)
{
    // The stationary sample position, computed by the sample data.
    QSqlQuery q = module->connection().exec(QStringLiteral(
        "SELECT P.NumerRec, Z.NumerRec, Z.NrZlecenia, O.NrKlienta FROM CHEMSTZLEC P JOIN ZAKRESZLECENIA Z ON "
        "(P.NrZleceniaZakr = Z.NumerRec) JOIN ZLECENIE O ON (Z.NrZlecenia = O.NumerRec) ORDER BY P.NumerRec "
        "LIMIT 1"));
    ASSERT_TRUE(q.next());
    const qint64 stationary = q.value(0).toLongLong();
    session.reset();
    goTo(q.value(3).toLongLong(), q.value(2).toLongLong(), q.value(1).toLongLong());
    const tvx::measure::DomainDescriptor& cs = *tvx::measure::builtDomains().find(QStringLiteral("CS"));
    session = std::make_unique<tvx::measure::PositionSession>(*module, tvx::measure::builtDomains(), cs);
    ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), stationary));
    const auto result = [&] { return valueOf(cs.positionTable, cs.mainResultField, stationary); };
    ASSERT_FALSE(result().isNull());
    tvx::measure::chemical::ChemicalStationaryResultsForm form(*session);
    form.show();
    for (int g = 0; g < form.gridCount(); ++g) {
        if (form.rows(g).isEmpty())
            continue;
        const bool shown = tvx::test::window::driveModal(
            [&] { tvx::test::window::clickEllipsis(form.grid(g), 0, 1); },
            [](QDialog* samples) { tvx::test::window::click(samples, QStringLiteral("close")); });
        ASSERT_TRUE(shown) << "the samples of grid " << g << " did not open";
        EXPECT_FALSE(result().isNull()) << "grid " << g;
        EXPECT_FALSE(session->positions().field(cs.mainResultField).isNull()) << "grid " << g;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

} // namespace

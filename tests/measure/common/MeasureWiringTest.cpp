#include "measure/MeasureFixture.h"

#include "app/GridPanel.h"
#include "app/MeasureWiring.h"
#include "app/NavigationColumn.h"
#include "app/MainWindow.h"
#include "measure/common/CardSettingsForm.h"
#include "measure/noise/NoisePositionsForm.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"

#include <QToolButton>

namespace {

using tvx::test::whenShown;

class MeasureWiringTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        tvx::app::StartupChecks checks;
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<tvx::app::MainWindow>(*module, checks);
        tvx::app::wireMeasureForms(*window, *module);
        client = makeClient(QStringLiteral("Huta Wiring"));
        order = makeOrder(client, QStringLiteral("M/1"));
        line = makeScopeLine(order, makeMethod(QStringLiteral("HS")));
        makePosition(line, QStringLiteral("Wytapiacz"));
        goTo(client, order, line);
        ui.clear();
    }
    void TearDown() override
    {
        window.reset();
        MeasureFixture::TearDown();
    }

    std::unique_ptr<tvx::app::MainWindow> window;
    qint64 client = 0, order = 0, line = 0;
};

TEST_F(MeasureWiringTest, TheButtonAndADoubleClickOnTheScopeLineOpenItsPositions)
{
    int opened = 0;
    const auto expectList = [&opened](tvx::measure::noise::NoisePositionsForm* list) {
        ++opened;
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Hałas słyszalny - lista stanowisk"));
        EXPECT_EQ(list->grid()->model()->rowCount(), 1);
        list->close();
    };
    QToolButton* button = window->scopePanel()->button(QStringLiteral("Wprowadź wyniki badań"));
    ASSERT_TRUE(button && button->isEnabled());
    whenShown<tvx::measure::noise::NoisePositionsForm>(expectList);
    button->click();
    whenShown<tvx::measure::noise::NoisePositionsForm>(expectList);
    Q_EMIT window->scopePanel()->grid()->rowActivated();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(MeasureWiringTest, TheCardItemOfTheSettingsOpensTheCardSettings)
{
    bool shown = false;
    whenShown<tvx::measure::CardSettingsForm>([&shown](tvx::measure::CardSettingsForm* form) {
        shown = true;
        form->close();
    });
    window->navigation()->item(QStringLiteral("USTAWIENIA"), QStringLiteral(" Karta pomiarów"))->clicked();
    EXPECT_TRUE(shown);
}

} // namespace

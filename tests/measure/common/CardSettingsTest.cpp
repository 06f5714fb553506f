#include "measure/MeasureFixture.h"

#include "measure/common/CardSettings.h"
#include "measure/common/CardSettingsForm.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/RecordForm.h"

#include <QToolButton>

namespace {

class CardSettingsTest : public tvx::test::MeasureFixture {};

TEST_F(CardSettingsTest, ZastosujStoresAChoiceAndNieOnClosingDropsTheNext)
{
    const tvx::measure::CardSettings before = tvx::measure::readCardSettings(module->connection());
    {
        tvx::measure::CardSettingsForm form(module->connection());
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Ustawienia - Karta wyników badań i pomiarów"));
        form.checkBox(QStringLiteral("KartaProcesy"))->click();
        form.findChild<QToolButton*>(QStringLiteral("apply"))->click();
        form.checkBox(QStringLiteral("KartaSystem"))->click();
        ui.answerKomunikat(tvx::Interaction::No);
        form.close();
        EXPECT_EQ(ui.texts(), QStringList{tvx::widgets::settingsChangedText()});
    }
    const tvx::measure::CardSettings s = tvx::measure::readCardSettings(module->connection());
    EXPECT_EQ(s.processes, !before.processes);  // applied
    EXPECT_EQ(s.workSystem, before.workSystem); // dropped on closing
    EXPECT_EQ(s.tools, before.tools);
    EXPECT_EQ(s.group, before.group);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

} // namespace

#include "MeasureWiring.h"

#include "GridPanel.h"
#include "NavigationColumn.h"
#include "MainWindow.h"
#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainDispatcher.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/CardSettingsForm.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

namespace tvx::app {

void wireMeasureForms(MainWindow& window, db::DatabaseModule& database)
{
    const auto enterResults = [&window, &database] {
        measure::openScopeLinePositions(database, measure::builtDomains(), &window);
    };
    window.wireButton(window.scopePanel(), QStringLiteral("Wprowadź wyniki badań"), enterResults);
    QObject::connect(window.scopePanel()->grid(), &widgets::DbGrid::rowActivated, &window,
                     [enterResults] { widgets::guarded(enterResults); });
    window.navigation()->setHandler(QStringLiteral("USTAWIENIA"), QStringLiteral(" Karta pomiarów"),
                                    [&window, &database] {
                                        widgets::guarded([&window, &database] {
                                            measure::CardSettingsForm form(database.connection(), &window);
                                            form.exec();
                                        });
                                    });
}

} // namespace tvx::app

#include "ReportsWiring.h"

#include "MainWindow.h"
#include "NavigationColumn.h"
#include "db/DatabaseModule.h"
#include "measure/environment/EmissionDescriptionForm.h"
#include "platform/widgets/ErrorHandling.h"
#include "reports/EnvironmentReport.h"
#include "reports/ReportBuilderForm.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportSettingsForm.h"
#include "reports/ReportSettingsRules.h"
#include "reports/ReportSettingsSchema.h"

namespace tvx::app {

void wireReportsForms(MainWindow& window, db::DatabaseModule& database)
{
    window.wireButton(
        window.ordersPanel(), QStringLiteral("Sprawozdanie z badań (zbiorcze)"),
        [&window, &database] { reports::showOrderReport(database, window.progressBar(), &window); });
    window.wireButton(window.scopePanel(), QStringLiteral("Sprawozdanie z badań"), [&window, &database] {
        reports::showScopeLineReport(database, window.progressBar(), &window);
    });
    // The environmental noise description builds its own report.
    measure::environment::EmissionDescriptionForm::setReportBuilder(
        [](db::DatabaseModule& db, QWidget* parent) { reports::showEnvironmentReport(db, parent); });
    window.navigation()->setHandler(QStringLiteral("USTAWIENIA"), QStringLiteral(" Sprawozdanie z badań"),
                                    [&window, &database] {
                                        widgets::guarded([&window, &database] {
                                            reports::ReportSettingsForm form(database.connection(), &window);
                                            form.exec();
                                        });
                                    });
}

} // namespace tvx::app

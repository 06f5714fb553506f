#include "ReportsWiring.h"

#include "MainWindow.h"
#include "db/DatabaseModule.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportSettingsSchema.h"
#include "reports/ReportBuilderForm.h"

namespace tvx::app {

void registerReportsModule(db::DatabaseModule& database)
{
    reports::addReportSettingsTables(database.schema());
    database.addFreshDatabaseStep(
        [](data::Connection& connection) { reports::ensureReportDefaults(connection); });
}

void wireReportsForms(MainWindow& window, db::DatabaseModule& database)
{
    window.wireButton(
        window.ordersPanel(), QStringLiteral("Sprawozdanie z badań (zbiorcze)"),
        [&window, &database] { reports::showOrderReport(database, window.progressBar(), &window); });
    window.wireButton(window.scopePanel(), QStringLiteral("Sprawozdanie z badań"), [&window, &database] {
        reports::showScopeLineReport(database, window.progressBar(), &window);
    });
}

} // namespace tvx::app

#include "ReportsWiring.h"

#include "TForm1.h"
#include "db/DatabaseModule.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportSettingsSchema.h"
#include "reports/TForm132.h"

namespace tvx::app {

void registerReportsModule(db::DatabaseModule& database)
{
    reports::addReportSettingsTables(database.schema());
    database.addFreshDatabaseStep(
        [](data::Connection& connection) { reports::ensureReportDefaults(connection); });
}

void wireReportsForms(TForm1& window, db::DatabaseModule& database)
{
    window.wireButton(
        window.ordersPanel(), QStringLiteral("Sprawozdanie z badań (zbiorcze)"),
        [&window, &database] { reports::showOrderReport(database, window.progressBar(), &window); });
    window.wireButton(window.scopePanel(), QStringLiteral("Sprawozdanie z badań"), [&window, &database] {
        reports::showScopeLineReport(database, window.progressBar(), &window);
    });
}

} // namespace tvx::app

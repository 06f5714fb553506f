#include "ModuleWiring.h"

#include "ComplianceWiring.h"
#include "EquipmentWiring.h"
#include "HistoryWiring.h"
#include "MeasureWiring.h"
#include "MethodsWiring.h"
#include "OrdersWiring.h"
#include "PrintWiring.h"
#include "RegistersWiring.h"
#include "ReportsWiring.h"
#include "MainWindow.h"
#include "db/DatabaseModule.h"

namespace tvx::app {

void wireForms(MainWindow& window, db::DatabaseModule& database)
{
    wirePrintPath(window);
    wireMethodsForms(window, database);
    wireOrdersForms(window, database);
    wireEquipmentForms(window, database);
    wireRegistersForms(window, database);
    wireMeasureForms(window, database);
    wireReportsForms(window, database);
    wireComplianceForms(window, database);
    wireHistoryForms(window, database);
}

} // namespace tvx::app

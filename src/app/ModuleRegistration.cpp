#include "ModuleRegistration.h"

#include "compliance/ExposureGroupReport.h"
#include "compliance/ExposureGroupSchema.h"
#include "db/DatabaseModule.h"
#include "db/DomainInstall.h"
#include "equipment/ControlRules.h"
#include "equipment/LabelSettings.h"
#include "measure/kit/DomainCatalog.h"
#include "methods/MethodRules.h"
#include "methods/ReferenceImport.h"
#include "orders/OrderRules.h"
#include "reports/IssuedReports.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportSettingsRules.h"
#include "reports/ReportSettingsSchema.h"

namespace tvx::app {

void registerModules(db::DatabaseModule& database)
{
    registerMethodsModule(database);
    registerOrdersModule(database);
    registerEquipmentModule(database);
    registerMeasureModule(database);
    registerReportsModule(database);
    registerComplianceModule(database);
}

void registerMethodsModule(db::DatabaseModule& database)
{
    methods::addMethodRules(database.connection());
    // A fresh database offers the lighting requirements the program ships.
    database.addFreshDatabaseStep([](data::Connection& connection) {
        methods::importStarterListIfEmpty(connection, methods::ImportList::Lighting);
    });
}

void registerOrdersModule(db::DatabaseModule& database)
{
    orders::addOrderRules(database.connection());
}

void registerEquipmentModule(db::DatabaseModule& database)
{
    equipment::addLabelSettingsTable(database.schema());
    equipment::addLabelSettingsRules(database.connection());
    equipment::addEquipmentRules(database.connection());
    database.addFreshDatabaseStep([](data::Connection& c) { equipment::ensureLabelSettings(c); });
}

void registerMeasureModule(db::DatabaseModule& database)
{
    // Each built domain declares its tables, its place in the scope line's
    // cascade, the cascade below its positions and its sample positions.
    db::installDomains(database, measure::domainCatalog().installOrder());
}

void registerReportsModule(db::DatabaseModule& database)
{
    reports::addReportSettingsTables(database.schema());
    reports::addReportSettingsRules(database.connection());
    reports::addIssuedReportLocks(database.connection());
    database.addFreshDatabaseStep(
        [](data::Connection& connection) { reports::ensureReportDefaults(connection); });
}

void registerComplianceModule(db::DatabaseModule& database)
{
    compliance::addExposureGroupTables(database.schema());
    compliance::addExposureGroupRules(database.connection());
    compliance::registerGroupReportTables();
}

} // namespace tvx::app

#pragma once

namespace tvx::db {
class DatabaseModule;
}

/// What each subsystem declares on the database module before it connects:
/// its tables, cascades, record guards and fresh-database steps. No windows:
/// the command line declares the same tables as the program.
namespace tvx::app {

/// Every subsystem's declarations, in the program's order.
void registerModules(db::DatabaseModule& database);

/// The methods subsystem's rules.
void registerMethodsModule(db::DatabaseModule& database);
/// The orders subsystem's rules.
void registerOrdersModule(db::DatabaseModule& database);
/// The label settings and the control records' rules.
void registerEquipmentModule(db::DatabaseModule& database);
/// The measurement domains' tables, cascades, guards and sample rows.
void registerMeasureModule(db::DatabaseModule& database);
/// The test report settings' tables, rules and defaults.
void registerReportsModule(db::DatabaseModule& database);
/// The similar exposure groups' tables, rules and test report tables.
void registerComplianceModule(db::DatabaseModule& database);

} // namespace tvx::app

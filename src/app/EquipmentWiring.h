#pragma once

#include "ModuleRegistration.h"

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Connects the equipment register, its lists, the schedule, the work log,
/// the label settings and the start-up reminder to the main window.
void wireEquipmentForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

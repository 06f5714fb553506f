#pragma once

#include "ModuleRegistration.h"

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Connects the two test report buttons and the report settings item of the main window.
void wireReportsForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

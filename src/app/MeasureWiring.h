#pragma once

#include "ModuleRegistration.h"

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Connects "Wprowadź wyniki badań" and the measurement items of the main window.
void wireMeasureForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

#pragma once

#include "ModuleRegistration.h"

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Connects the main window's buttons and items to the methods subsystem's forms.
void wireMethodsForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

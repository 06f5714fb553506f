#pragma once

#include "ModuleRegistration.h"

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Connects the main window's buttons and navigation items to the forms of
/// the subsystems built into this program, and gives every print command the
/// window's progress bar and the preview its owner.
void wireForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Declares the methods subsystem's tables, cascades and guards before the database connects.
void registerMethodsModule(db::DatabaseModule& database);
/// Connects the main window's buttons and items to the methods subsystem's forms.
void wireMethodsForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

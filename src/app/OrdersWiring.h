#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Declares the orders subsystem's tables, cascades and guards before the database connects.
void registerOrdersModule(db::DatabaseModule& database);
/// Connects the main window's buttons and items to the orders subsystem's forms.
void wireOrdersForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Declares the measurement domains' tables, cascades, guards and sample rows before the database connects.
void registerMeasureModule(db::DatabaseModule& database);
/// Connects "Wprowadź wyniki badań" and the measurement items of the main window.
void wireMeasureForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

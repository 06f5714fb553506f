#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Declares the test report's settings tables before the database connects.
void registerReportsModule(db::DatabaseModule& database);
/// Connects the two test report buttons and the report settings item of the main window.
void wireReportsForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

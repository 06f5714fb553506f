#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Declares the similar exposure groups (tables, cascade from the client, record guards).
void registerComplianceModule(db::DatabaseModule& database);

/// The group form from the client's tool bar and from a chemical or dust scope line.
void wireComplianceForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

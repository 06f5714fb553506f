#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// The group form from the client's tool bar and from a chemical or dust scope line.
void wireComplianceForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

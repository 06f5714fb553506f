#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Connects the change history: "Historia zmian" of the record forms shows
/// the record's history form, and "BAZA DANYCH" / " Historia zmian" the
/// history of the whole database.
void wireHistoryForms(MainWindow& window, db::DatabaseModule& database);

} // namespace tvx::app

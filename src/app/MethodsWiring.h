#pragma once

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class TForm1;

/// Declares the methods subsystem's tables, cascades and guards before the database connects.
void registerMethodsModule(db::DatabaseModule& database);
/// Connects the main window's buttons and items to the methods subsystem's forms.
void wireMethodsForms(TForm1& window, db::DatabaseModule& database);

} // namespace tvx::app

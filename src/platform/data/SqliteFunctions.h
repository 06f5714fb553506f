#pragma once

class QSqlDatabase;

namespace tvx::data {

/// Registers on an open SQLite connection the Polish-aware UPPER, LOWER and
/// LIKE, and the collation "POLISH", so that searches and sorting written in
/// SQL treat Polish letters correctly. Returns false if the driver gives no
/// SQLite handle.
bool registerPolishFunctions(QSqlDatabase& db);

} // namespace tvx::data

#pragma once

class QSqlDatabase;

namespace tvx::db {

/// Fills a database that has just received the schema and holds no rows:
/// the settings record (with FirstOpen set, so the first start greets the
/// user), an empty laboratory record, the submission and sampling methods
/// offered in lists, and a few sample clients with orders that a new user
/// can look at and delete. Runs inside the caller's transaction; every value
/// is a bound parameter. Throws std::runtime_error on the first failure.
void insertFreshDatabaseRows(QSqlDatabase& db);

/// Only the settings record, for a database whose record went missing.
void insertSettingsRecord(QSqlDatabase& db);

} // namespace tvx::db

#pragma once

class QSqlDatabase;

namespace tvx::db {

/// Sample staff, equipment, norms and one method per built domain (with
/// budgets) for a fresh database, so the sample orders can carry scope lines.
/// Runs inside the caller's transaction; throws std::runtime_error on failure.
void insertSampleMethods(QSqlDatabase& db);

} // namespace tvx::db

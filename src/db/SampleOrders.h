#pragma once

class QSqlDatabase;

namespace tvx::db {

/// A complete sample order for a fresh database: scope lines on the sample
/// methods with their staff and equipment. Runs after insertSampleMethods,
/// inside the caller's transaction; throws std::runtime_error on failure.
void insertSampleOrderScope(QSqlDatabase& db);

} // namespace tvx::db

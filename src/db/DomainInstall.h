#pragma once

#include <QList>

namespace tvx::measure {
struct DomainDescription;
}

namespace tvx::db {

class DatabaseModule;

/// Declares on `database`, before it connects, every built domain of the
/// domain catalogue: its tables, its position table for the scope line's
/// cascade, the cascade below its positions (derived from its detail
/// tables), its record guards and its sample positions for a fresh database.
void installDomains(DatabaseModule& database);
/// The same for the descriptions `domains`.
void installDomains(DatabaseModule& database, const QList<const measure::DomainDescription*>& domains);

} // namespace tvx::db

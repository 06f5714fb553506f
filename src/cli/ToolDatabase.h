#pragma once

#include "db/DatabaseModule.h"

#include <QString>

#include <memory>

namespace tvx::cli {

/// The database of a Tervenix home opened for reading only, with every
/// subsystem's tables declared as in the program. `home` empty: the default
/// home. Throws DatabaseError (or std::runtime_error) with a Polish message.
/// A tool with two databases open names the second connection.
std::unique_ptr<db::DatabaseModule> openToolDatabase(const QString& home,
                                                     const QString& connectionName = QStringLiteral("Tervenix"));

/// Points the program at `home` (empty: the default home) and reads its
/// configuration into settings(). Throws std::runtime_error with a Polish message.
void useHome(const QString& home);

/// Moves the shared client, order and scope-line cursors to scope line `id`.
/// Throws when there is no such line.
void moveToScopeLine(db::DatabaseModule& database, qint64 id);

} // namespace tvx::cli

#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Schema.h"

#include <QString>

#include <QStringList>

#include <functional>
#include <utility>

namespace tvx::db {

/// Progress of an archive or a restore, in percent (0-100).
using MaintenanceProgress = std::function<void(int percent)>;

/// The archive file in an archive folder.
QString archiveFileIn(const QString& folder);

/// Writes a consistent copy of the live database into `folder` (created when
/// missing) as one SQLite file, while the database stays in use: from SQLite
/// with its online backup, from PostgreSQL as the same portable SQLite file.
/// The copy is written under a temporary name, flushed to the disk and only
/// then renamed over an older archive, so a failure or a kill never leaves a
/// half-written file under the archive's name. `dataDirectory` is the live
/// database's folder (empty on a server): archiving into it is refused.
/// Returns the archive's path. Throws DatabaseError with a Polish message.
QString archiveDatabase(data::Connection& live, const data::Schema& schema, const QString& dataDirectory,
                        const QString& folder, const MaintenanceProgress& progress = {});

/// Checks that `file` is a whole archive of this program that this version
/// can open: a SQLite database that passes its integrity check and holds the
/// program's tables from this or an older version. Throws DatabaseError.
void checkArchive(const QString& file, const data::Schema& schema);

/// Replaces the whole content of the live database with the archive's, after
/// checking the archive: on SQLite in one write transaction of the live file
/// (a failure or a kill leaves the old data whole), on PostgreSQL in one
/// transaction of the server. The live connection must have no statement
/// open. Afterwards the database is brought up to this schema. Restoring
/// the live database from itself is refused. Throws DatabaseError.
void restoreDatabase(data::Connection& live, const data::Schema& schema, const QString& archiveFile,
                     const MaintenanceProgress& progress = {});

/// Checks the structure of the whole database and rebuilds every table's
/// indexes. Returns what the check found, as the lines to show the user.
QStringList repairDatabase(data::Connection& live, const data::Schema& schema,
                           const MaintenanceProgress& progress = {});

/// Compacts the database (the space of deleted rows is given back). Returns
/// the space it took before and after, in bytes.
std::pair<qint64, qint64> packDatabase(data::Connection& live, const data::Schema& schema,
                                       const MaintenanceProgress& progress = {});

} // namespace tvx::db

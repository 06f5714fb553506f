#pragma once

#include <QString>

namespace tvx::db {

/// True when the rollback journal of the database `file` lies beside it: a
/// program ended by a crash or a power cut in the middle of a write (or one
/// writing right now). Such a database must be rolled back before it is read,
/// which a read-only connection cannot do.
bool hasLeftoverJournal(const QString& file);

/// Copies the database `file` and its journal into `folder` and rolls the
/// copy back to its last complete state; returns the copy's path. The
/// original and its journal are not touched. Throws DatabaseError with a
/// Polish message saying what to do when the copy cannot be made.
QString rolledBackCopy(const QString& file, const QString& folder);

} // namespace tvx::db

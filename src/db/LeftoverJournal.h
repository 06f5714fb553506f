#pragma once

#include <QString>

namespace tvx::data {
class Connection;
}

namespace tvx::db {

/// True when the rollback journal beside the database `file` holds a write
/// to roll back: left by a program ended by a crash or a power cut in the
/// middle of a write (or by one writing right now). Such a database must be
/// rolled back before it is read, which a read-only connection cannot do.
/// As SQLite judges it, a journal that is empty or whose header is zeroed
/// holds no write (a finished transaction leaves it so): false then.
bool hasLeftoverJournal(const QString& file);

/// Removes a journal beside the database that `c` has open read-write when
/// it holds no write to roll back (see hasLeftoverJournal); SQLite ignores
/// such a file, but tools and people take it for a crash. Done while holding
/// the database's write lock, so it is never the journal of another
/// computer's write in progress.
void removeStaleJournal(data::Connection& c);

/// Copies the database `file` and its journal into `folder` and rolls the
/// copy back to its last complete state; returns the copy's path. The
/// original and its journal are not touched. Throws DatabaseError with a
/// Polish message saying what to do when the copy cannot be made.
QString rolledBackCopy(const QString& file, const QString& folder);

} // namespace tvx::db

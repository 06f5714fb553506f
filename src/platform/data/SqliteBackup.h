#pragma once

#include <QSqlDatabase>

#include <functional>

namespace tvx::data {

/// Called as pages are copied: pages done so far, pages in all.
using BackupProgress = std::function<void(int done, int total)>;

/// Copies the whole SQLite database of `from` over that of `to` with SQLite's
/// online backup: `from` may be in use meanwhile (it is read-locked only while
/// a step reads it, and a change made by another connection restarts the
/// copy); `to` is written in one write transaction, so a crash or a kill
/// leaves it as it was before (its journal rolls it back at the next open).
/// Both must be open SQLite connections with no transaction of their own open.
/// Throws DatabaseError with SQLite's message.
void backupSqlite(const QSqlDatabase& from, const QSqlDatabase& to, const BackupProgress& progress = {});

/// Writes the bytes of the SQLite database of `from` into the new file
/// `target` while holding a read transaction on `from`: no connection, of
/// this program or of another computer, can commit a change meanwhile, so the
/// file is a consistent copy, taken as fast as a plain file copy. The bytes are
/// read through SQLite's own open file, as opening the database file a second
/// time would drop SQLite's locks when closed. Returns false, having written
/// nothing, where this does not apply (a transaction of `from` is open, the
/// database keeps a write-ahead log, or it cannot be read-locked now); the
/// caller then copies with backupSqlite. Throws DatabaseError when reading or
/// writing fails. Writing `target` out to the disk starts while the copy goes
/// on, but the caller forces it to the disk.
bool copySqliteFile(const QSqlDatabase& from, const QString& target, const BackupProgress& progress = {});

} // namespace tvx::data

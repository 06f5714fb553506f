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

} // namespace tvx::data

#pragma once

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"

#include <QString>

#include <functional>
#include <vector>

namespace tvx::db {

/// What one table of a copy moved.
struct CopiedTable {
    QString name;
    qint64 rows = 0;
};

/// Called before each table is copied: its name, its place (from 0) and the number of tables.
using CopyProgress = std::function<void(const QString& table, int index, int count)>;

/// What a database that must be empty is being filled by.
enum class EmptyTargetFor { Copy, Import };

/// The refusal of a copy (or an import) into a database that already holds rows.
data::DatabaseError nonEmptyTargetError(const QString& where, EmptyTargetFor purpose = EmptyTargetFor::Copy);

/// Sets the auto-increment counter of `table` in `to` so that it goes on
/// after its largest key and after `atLeast` (the counter of the data the
/// rows came from), so no number used there is handed out again. A table
/// without a key has a row counter on PostgreSQL only; on SQLite it needs none.
void continueKeyCounter(data::Connection& to, const data::TableDef& table, qint64 atLeast = 0);

/// True when some table of `schema` that `connection`'s database holds has a row.
bool holdsData(data::Connection& connection, const data::Schema& schema);

/// Copies every row of every table of `schema` from `from` into `to`, which
/// must hold the same schema and no row: each row keeps its key (and, in a
/// table without one, its row number, so the order of its rows stays), its
/// version and every value; each auto-increment counter goes on from where
/// the source's stopped, so a number used and deleted there is never handed
/// out again. The source is read as one consistent state; the target is
/// written in one transaction and each table's row count is checked against
/// the source before it is committed. Throws DatabaseError with a Polish
/// message, leaving the target as it was, when anything fails.
/// `ReplaceAll` instead takes a target that holds rows and replaces them, in
/// the same one transaction (a restore); its counters never go back. The
/// kept tables (the change log, the issued reports) are never replaced: the
/// source's rows the target lacks are added to its own.
/// The copy itself is not logged: the change log travels with the rows.
/// `beforeCommit` runs inside the target's transaction, after the rows.
enum class CopyInto { EmptyDatabase, ReplaceAll };
std::vector<CopiedTable> copyDatabase(data::Connection& from, data::Connection& to,
                                      const data::Schema& schema, const CopyProgress& progress = {},
                                      CopyInto mode = CopyInto::EmptyDatabase,
                                      const std::function<void()>& beforeCommit = {});

} // namespace tvx::db

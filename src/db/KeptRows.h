#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Schema.h"

namespace tvx::db {

/// Which of two versions of a kept row stays when both databases hold it.
enum class KeptConflict { KeepTarget, TakeSource };

/// Brings the rows of every kept table (the change log, the issued reports)
/// of `from` into `to`, inside the caller's transaction on `to`: a row of
/// `from` whose identity `to` lacks is added (with a key of `to`), one that
/// `to` holds too keeps the target's updatable fields, or takes the source's
/// with TakeSource. No row of `to` is ever removed. Throws DatabaseError.
void mergeKeptRows(data::Connection& from, data::Connection& to, const data::Schema& schema,
                   KeptConflict conflict);
/// The same for one kept table.
void mergeKeptTable(data::Connection& from, data::Connection& to, const data::TableDef& table,
                    const data::KeptTable& kept, KeptConflict conflict);

} // namespace tvx::db

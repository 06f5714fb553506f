#pragma once

#include "import/ImportReport.h"
#include "platform/data/CascadeRegistry.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"

#include <QString>

#include <functional>

namespace tvx::import {

/// The links between the program's tables: (master table, the link from it
/// to its details), as the deletion cascades know them.
using ImportLinks = QList<std::pair<QString, data::CascadeLink>>;

/// Called before each table file is written: its name, its place (from 0) and the number of files.
using ImportProgress = std::function<void(const QString& file, int index, int count)>;

/// Imports the laboratory's directory of Paradox tables into `target`, which
/// holds `schema` and no row. Each `*.DB` file (any case of the name) whose
/// name is a table of `schema` is read whole, its text decoded from the code
/// page its header names, and each field is written into ours of the same
/// name; every key (`NumerRec`) and link field keeps its value, so each
/// master-detail link survives, and each auto-increment counter goes on after
/// the imported keys. Everything is written in one transaction.
///
/// The tables are made in the same transaction. After the rows, every
/// imported row whose link (`links`) points at a record its master table
/// lacks, and every required field left empty, is listed in the report's
/// checks: imported as it was, but not whole.
///
/// What is left out is listed in the report, never dropped silently: a file
/// that is no table of ours, a field we do not have or cannot hold, a value
/// that does not fit its field (written empty), a row whose key is missing or
/// repeated. The whole import is refused, and nothing written, when the
/// directory holds no table file, a table file is damaged or cut, its memo
/// file (.MB) is missing, its code page is unknown (or not given), its key
/// field is missing or cannot be read as a number: each of those would leave
/// links broken or text lost
/// for a whole table, and the import can be run again once the directory is
/// mended. A target that holds rows is refused untouched. Never throws for
/// bad input; the report says what happened.
ImportReport importParadox(const QString& directory, data::Connection& target, const data::Schema& schema,
                           const ImportLinks& links, const ImportProgress& progress = {});

/// The same import into a new SQLite database file `file`: written under a
/// temporary name beside it, and renamed only when the import succeeded, so
/// a failure never leaves a half-written database. An existing `file` that
/// holds rows is refused untouched.
ImportReport importParadoxToFile(const QString& directory, const QString& file, const data::Schema& schema,
                                 const ImportLinks& links, const ImportProgress& progress = {});

} // namespace tvx::import

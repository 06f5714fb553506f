#pragma once

#include <QString>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// Writes to `path` (an RTF document) the result tables of `domain` in
/// `layout`, on portrait pages when `portrait`, exactly as the test report writes them, filled from the
/// domain's sample positions: what "Pokaż" of the report settings shows. The positions are made on a client,
/// order and scope line of their own inside a transaction that is rolled back, so the database stays as it
/// was. Throws DatabaseError or RtfError; nothing is left behind then either.
void writeLayoutExample(data::Connection& connection, const QString& domain, int layout, bool portrait,
                        const QString& path);

} // namespace tvx::reports

#pragma once

#include <QStringList>

namespace tvx::compliance {

/// `tervenix-cli compliance FILE.json`: assesses the results of the file with
/// the same code as the group's form and prints the JSON of resultToJson.
/// Exit code 0 when assessed (whatever the verdict), 1 when the data set is
/// refused, 2 for a file that cannot be read or has another shape.
int runComplianceCommand(const QStringList& args);

/// The largest file the command reads (far above 1 000 results).
inline constexpr qint64 kMaxComplianceFileBytes = 4 * 1024 * 1024;

} // namespace tvx::compliance

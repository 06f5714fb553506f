#pragma once

#include <QStringList>

namespace tvx::cli {

/// `tervenix-cli copy-database --from HOME --to HOME`: exit status 0 copied,
/// 1 not copied (the target left as it was), 2 wrong arguments.
int runCopyDatabaseCommand(const QStringList& args);

} // namespace tvx::cli

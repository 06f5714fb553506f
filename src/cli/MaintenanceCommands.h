#pragma once

#include <QStringList>

namespace tvx::cli {

/// `tervenix-cli archive [--home DIR] --to FOLDER`: exit status 0 written,
/// 1 not written (an older archive there stays whole), 2 wrong arguments.
int runArchiveCommand(const QStringList& args);

/// `tervenix-cli restore [--home DIR] --from FILE|FOLDER --yes`: exit status 0
/// restored, 1 not restored (the database as it was), 2 wrong arguments.
int runRestoreCommand(const QStringList& args);

} // namespace tvx::cli

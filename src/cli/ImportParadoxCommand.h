#pragma once

#include <QStringList>

namespace tvx::cli {

/// tervenix-cli import-paradox --from KATALOG --home KATALOG
int runImportParadoxCommand(const QStringList& args);

} // namespace tvx::cli

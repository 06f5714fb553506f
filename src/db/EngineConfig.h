#pragma once

#include <QString>

namespace tvx::db {

/// The alias QuTervenix as our engine configuration defines it: a section
/// [QuTervenix] in Tervenix-engine.ini in the Tervenix home, naming the
/// driver and the database, e.g.
///
///     [QuTervenix]
///     Driver=QSQLITE
///     Database=/srv/tervenix/Dane/Tervenix.sqlite
///
/// Today only the SQLite driver is known.
struct AliasDefinition {
    QString driver;
    QString database; ///< the database file
};

/// Reads the alias from `engineIni`; false with a Polish message when the
/// file or section is missing, or the driver is not supported.
bool readAlias(const QString& engineIni, AliasDefinition& out, QString* error);

} // namespace tvx::db

#pragma once

#include "platform/data/Connection.h"

#include <QString>

namespace tvx::db {

/// The alias QuTervenix as our engine configuration defines it: a section
/// [QuTervenix] in Tervenix-engine.ini in the Tervenix home, naming the
/// driver and the database. A SQLite file:
///
///     [QuTervenix]
///     Driver=QSQLITE
///     Database=/srv/tervenix/Dane/Tervenix.sqlite
///
/// or a PostgreSQL database, the safe way for several computers (the
/// password comes from the user's ~/.pgpass or a libpq service, never from
/// this file; Service= may replace Host, Port, Database and User):
///
///     [QuTervenix]
///     Driver=QPSQL
///     Host=serwer.lab.local
///     Port=5432
///     Database=tervenix
///     User=jan
///     Schema=            (optional)
struct AliasDefinition {
    QString driver;
    QString database; ///< the database file (SQLite) or name (PostgreSQL)
    data::ServerLocation server; ///< PostgreSQL only

    bool isServer() const { return driver.compare(QStringLiteral("QPSQL"), Qt::CaseInsensitive) == 0; }
};

/// Reads the alias from `engineIni`; false with a Polish message when the
/// file or section is missing, or the driver is not supported.
bool readAlias(const QString& engineIni, AliasDefinition& out, QString* error);

} // namespace tvx::db

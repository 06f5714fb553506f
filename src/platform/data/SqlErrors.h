#pragma once

#include "DatabaseError.h"

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class QVariant;

namespace tvx::data {

/// The engine-style error for a failed SQLite statement: a unique index
/// violation becomes a key violation (code 9729), anything else keeps the
/// driver's text.
DatabaseError toDatabaseError(const QSqlError& error, const QString& context = {});

/// The identity of the row that `insert`, just executed on `db`, added: the
/// driver's last insert id on SQLite, the session's last identity value on
/// PostgreSQL (whose driver has none).
QVariant insertedRowId(const QSqlDatabase& db, const QSqlQuery& insert);

/// Double-quoted SQL identifier, its ASCII letters in lower case, so that it
/// names the same column as the unquoted name on both engines.
QString quoted(const QString& identifier);

} // namespace tvx::data

#pragma once

#include "DatabaseError.h"

class QSqlError;

namespace tvx::data {

/// The engine-style error for a failed SQLite statement: a unique index
/// violation becomes a key violation (code 9729), anything else keeps the
/// driver's text.
DatabaseError toDatabaseError(const QSqlError& error, const QString& context = {});

/// Double-quoted SQL identifier, its ASCII letters in lower case, so that it
/// names the same column as the unquoted name on both engines.
QString quoted(const QString& identifier);

} // namespace tvx::data

#pragma once

class QSqlDatabase;

namespace tvx::data {

struct ChangeContext;

/// Registers on an open SQLite connection the Polish-aware UPPER, LOWER and
/// LIKE, and the collation "POLISH", so that searches and sorting written in
/// SQL treat Polish letters correctly. Returns false if the driver gives no
/// SQLite handle.
bool registerPolishFunctions(QSqlDatabase& db);

/// Registers tvx_zmiany(what), through which the change log's triggers read
/// `context` ("zapis", "osoba", "komputer", "operacja"). A database whose
/// followed tables have those triggers can be changed only by a connection
/// that registered it, so no change escapes the log.
bool registerChangeContext(QSqlDatabase& db, const ChangeContext* context);

} // namespace tvx::data

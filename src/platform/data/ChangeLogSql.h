#pragma once

#include "ChangeLog.h"
#include "SqlDialect.h"

#include <QString>
#include <QStringList>

/// The change log's SQL, which differs between the engines: the triggers
/// that write the log and keep its rows, and the session settings the
/// PostgreSQL triggers read the change context from.
namespace tvx::data {

/// Statements (re)creating the triggers that log every insert, update and
/// delete of `table` into the change log, in the statement that makes it.
/// A field's value is logged as text (a picture as its size); only fields
/// whose value changes get a line, and an insert or a delete also one line
/// for the record itself.
QStringList trackingTriggerSql(const SqlDialect& dialect, const TableDef& table, const TrackedTable& tracked);
/// Statements dropping them again (to measure what the log costs).
QStringList dropTrackingTriggerSql(const SqlDialect& dialect, const QString& table);

/// Statements (re)creating the triggers that refuse the deletion of a row of
/// `table` (and, on PostgreSQL, emptying it) and any update changing other
/// than its updatable fields.
QStringList keepingTriggerSql(const SqlDialect& dialect, const TableDef& table, const KeptTable& kept);
/// Statements dropping them again (for a private copy that a restore rebuilds).
QStringList dropKeepingTriggerSql(const SqlDialect& dialect, const KeptTable& kept);

/// PostgreSQL: one statement taking the bound person, computer, operation
/// and recording flag ("1"/"0") into the session, where the triggers read them.
QString changeContextSql(const SqlDialect& dialect);

/// The current time as the change log writes it (yyyy-MM-dd hh:mm:ss.zzz, local).
QString changeTimeSql(const SqlDialect& dialect);
/// The server's user as the change log writes it (NULL on SQLite).
QString changeServerUserSql(const SqlDialect& dialect);

/// Creates the temporary table `temporary` with the columns of `table` and no row.
QString emptyCopySql(const SqlDialect& dialect, const QString& table, const QString& temporary);
/// The condition "`a` holds the same value as `b`, NULL the same as NULL",
/// written so that the engine can match many rows at once.
QString sameValueSql(const SqlDialect& dialect, const QString& a, const QString& b);

} // namespace tvx::data

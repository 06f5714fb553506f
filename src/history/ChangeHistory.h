#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tvx::data {
class Connection;
class Schema;
class SqlDialect;
} // namespace tvx::data

/// Reading the change log: the history of one record (with the rows below it
/// when asked) or of the whole database, filtered by person and period, newest
/// first, and its values as the program shows them.
namespace tvx::history {

/// Which lines of the change log to read.
struct HistoryFilter {
    /// One record: its table and key. Empty table: the whole database.
    QString table;
    qint64 key = 0;
    /// The record's rows below it too (a position's results and their details).
    bool withDetails = false;
    QString person;           ///< only this person's changes; empty: everybody's
    std::optional<QDate> from; ///< changes made on or after this day
    std::optional<QDate> to;   ///< changes made on or before this day

    static HistoryFilter record(const QString& table, qint64 key, bool withDetails = false)
    {
        HistoryFilter f;
        f.table = table;
        f.key = key;
        f.withDetails = withDetails;
        return f;
    }
};

/// The SQL that lists the lines of `filter`, newest first, and its bound
/// values, named :p0, :p1 ... in order. Besides the log's columns it gives
/// "StaraOpis" and "NowaOpis", which carry the table and field with the
/// value, for describedValue().
struct HistorySql {
    QString sql;
    QVariantList params;
    /// The SQL with "?" for each value, for Connection::exec.
    QString positional() const;
};
HistorySql historySql(const data::Schema& schema, const HistoryFilter& filter);

/// One line of the change log.
struct ChangeLine {
    QString time; ///< as stored: yyyy-MM-dd hh:mm:ss.zzz
    QString table;
    QVariant key;
    QVariant parent;
    QString kind;
    QString field;
    QVariant oldValue;
    QVariant newValue;
    QString operation;
    QString person;
    QString computer;
    QString serverUser;
};

/// The lines of `filter`, newest first.
QList<ChangeLine> readHistory(const data::Connection& connection, const HistoryFilter& filter);

/// The people named in the change log, in Polish alphabetical order.
QStringList loggedPersons(const data::Connection& connection);

/// A logged value as the program shows the field's values: a number with
/// the decimal comma and at most 15 significant digits, a date as dd.MM.yyyy,
/// a yes/no field with its texts; empty for no value.
QString displayValue(const data::Schema& schema, const QString& table, const QString& field, const QVariant& stored);
/// The value of a "StaraOpis" or "NowaOpis" column of historySql.
QString describedValue(const data::Schema& schema, const QVariant& described);
/// The field as the forms label it (its name when it has no label); empty for the record's own line.
QString fieldCaption(const data::Schema& schema, const QString& table, const QString& field);
/// The time of a line as dd.MM.yyyy hh:mm:ss.
QString timeText(const QVariant& stored);

} // namespace tvx::history

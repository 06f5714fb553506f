/*
 * Copies every schema table's rows from one connection into another inside one transaction of the
 * target, while the source is read in a snapshot that its dialect's SQL begins. copyDatabase walks
 * the schema's tables in order. Each table is either merged as a kept table, or emptied and
 * refilled by copyRows. copyRows reads the columns that columnsOf lists, converts each value with
 * asStored and hands the row to a BatchInsert. After each table the row counts are compared and
 * continueCounter carries the auto-increment counter forward. Any exception ends the source's
 * snapshot with ROLLBACK and is rethrown before tx.commit is reached; the source's COMMIT runs
 * only after the target committed.
 */
#include "DatabaseCopy.h"

#include "db/BatchInsert.h"
#include "db/KeptRows.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/SqlErrors.h"

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace tvx::db {

using data::DatabaseError;
using data::FieldDef;
using data::FieldType;
using data::TableDef;

namespace {

// One copied column: its name and the field type that asStored converts its values by.
struct Column {
    QString name;
    FieldType type;
};

// Builds the SELECT list from names quoted by data::quoted; copyRows gives BatchInsert the same
// names unquoted.
QString quotedList(const QList<Column>& columns)
{
    QStringList names;
    for (const Column& c : columns)
        names << data::quoted(c.name);
    return names.join(QStringLiteral(", "));
}

/// The columns a copy moves: every stored field, the row version and, in a
/// table without a key, the row number.
QList<Column> columnsOf(const TableDef& table)
{
    // The order is fixed: rowid first (keyless tables only), then the stored fields in schema
    // order, then the version. copyRows matches values by position, so in a keyless table
    // read.value(0) is the rowid.
    QList<Column> columns;
    if (!table.hasKey())
        columns.append({QStringLiteral("rowid"), FieldType::Integer});
    for (const FieldDef& f : table.fields())
        if (f.isStored())
            columns.append({f.name, f.type});
    columns.append({QString::fromLatin1(data::SqlDialect::kVersionColumn), FieldType::Integer});
    return columns;
}

/// The value as the target column stores it. SQLite keeps whatever was put
/// in a column; a value that does not fit the field's type stops the copy
/// rather than arriving changed.
QVariant asStored(const QVariant& value, FieldType type, bool* fits)
{
    *fits = true;
    // A NULL passes in any type, with fits left true, so it arrives as NULL.
    if (value.isNull())
        return value;
    switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Short:
    case FieldType::Boolean: {
        // For example the text "12" gives 12 with fits true, while "12a" sets fits to false and
        // copyRows throws for that row.
        const qlonglong n = value.toLongLong(fits);
        return n;
    }
    case FieldType::Float: {
        const double d = value.toDouble(fits);
        return d;
    }
    case FieldType::Graphic:
        // These conversions report no failure, so fits stays true for graphic, text, memo, date
        // and time fields.
        return value.toByteArray();
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date:
    case FieldType::Time:
        return value.toString();
    }
    // Reached only by a type the switch does not list; the value goes on unchanged.
    return value;
}

qint64 rowCount(data::Connection& c, const QString& table)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT count(*) FROM %1").arg(data::quoted(table)));
    return q.next() ? q.value(0).toLongLong() : 0;
}

qint64 largest(data::Connection& c, const QString& table, const QString& column)
{
    // max() of an empty table is NULL, whose toLongLong() is 0, the same as when no row comes
    // back.
    QSqlQuery q = c.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(data::quoted(column), data::quoted(table)));
    return q.next() ? q.value(0).toLongLong() : 0;
}

qint64 copyRows(data::Connection& from, data::Connection& to, const TableDef& table)
{
    const QList<Column> columns = columnsOf(table);
    QStringList names;
    for (const Column& c : columns)
        names << c.name;
    // Rows are read in rowid order, so they reach the target in the order the source numbered
    // them.
    QSqlQuery read = from.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quotedList(columns), data::quoted(table.name())));
    BatchInsert insert(to, table.name(), names);
    QVariantList values;
    qint64 rows = 0;
    while (read.next()) {
        values.clear();
        for (int i = 0; i < int(columns.size()); ++i) {
            bool fits = true;
            values << asStored(read.value(i), columns[i].type, &fits);
            // The first value that does not fit stops the whole copy. The message names the table,
            // the row's first column, the raw value and the field.
            if (!fits)
                throw DatabaseError(QStringLiteral("Tabela %1, wiersz %2: wartość \"%3\" pola %4 nie jest liczbą. "
                                                   "Kopia nie została wykonana.")
                                        .arg(table.name(), read.value(0).toString(), read.value(i).toString(),
                                             columns[i].name));
        }
        insert.add(values);
        ++rows;
    }
    // A read that fails also ends the loop above, just as the last row does; only lastError tells
    // the two apart, so a partly read table is never taken as whole.
    if (read.lastError().isValid())
        throw DatabaseError(QStringLiteral("Nie można odczytać tabeli %1: %2").arg(table.name(), read.lastError().text()));
    insert.finish();
    // Counts the rows read and handed to the batch; copyDatabase checks this against the source's
    // count and the target's count.
    return rows;
}

void continueCounter(data::Connection& from, data::Connection& to, const TableDef& table)
{
    qint64 source = 0;
    // The source's counter is read only for a keyed table or a PostgreSQL source. Otherwise source
    // stays 0 and the target's own maximum and counter decide.
    if (table.hasKey() || from.dialect().isPostgres())
        source = from.keyCounter(table.name(), table.hasKey() ? table.keyField() : QStringLiteral("rowid"));
    continueKeyCounter(to, table, source);
}

} // namespace

void continueKeyCounter(data::Connection& to, const TableDef& table, qint64 atLeast)
{
    // A table without a key numbers its rows by a counter on PostgreSQL only;
    // SQLite's row numbers of such a table need none.
    const QString column = table.hasKey() ? table.keyField() : QStringLiteral("rowid");
    if (!table.hasKey() && !to.dialect().isPostgres())
        return;
    // Takes the largest of the three. For example, a target max key of 40, a target counter of 35
    // and a source counter of 52 set the counter to 52.
    const qint64 value = std::max({largest(to, table.name(), column), to.keyCounter(table.name(), column), atLeast});
    // When all three are 0 (an empty table with no counter) the counter is not touched.
    if (value > 0)
        to.setKeyCounter(table.name(), column, value);
}

DatabaseError nonEmptyTargetError(const QString& where, EmptyTargetFor purpose)
{
    const QString what = purpose == EmptyTargetFor::Import
                             ? QStringLiteral("Dane z tabel Paradox są importowane tylko do pustej bazy")
                             : QStringLiteral("Kopia jest zapisywana tylko do pustej bazy");
    return DatabaseError(QStringLiteral("Docelowa baza danych %1 zawiera już dane. %2; baza docelowa nie została "
                                        "zmieniona.")
                             .arg(where, what));
}

bool holdsData(data::Connection& connection, const data::Schema& schema)
{
    QStringList existing;
    // The dialect's query lists the target's tables. Their names are upper-cased so that the match
    // against the schema ignores case.
    QSqlQuery q = connection.exec(connection.dialect().tableNamesSql());
    while (q.next())
        existing << q.value(0).toString().toUpper();
    // The listing query is ended before rowCount runs its own queries on the same connection.
    q.finish();
    for (const TableDef& t : schema.tables())
        if (existing.contains(t.name().toUpper()) && rowCount(connection, t.name()) > 0)
            return true;
    return false;
}

std::vector<CopiedTable> copyDatabase(data::Connection& from, data::Connection& to,
                                      const data::Schema& schema, const CopyProgress& progress, CopyInto mode,
                                      const std::function<void()>& beforeCommit)
{
    // Checked before the snapshot begins, so a refusal leaves both databases untouched.
    if (mode == CopyInto::EmptyDatabase && holdsData(to, schema))
        throw nonEmptyTargetError(to.filePath());
    std::vector<CopiedTable> copied;
    // Every table below is read inside this one source transaction, so all counts and rows come
    // from the same state.
    from.exec(from.dialect().beginSnapshotSql());
    try {
        data::Transaction tx(to);
        const data::ChangeLogPause copying(to);
        const QList<TableDef>& tables = schema.tables();
        for (int i = 0; i < int(tables.size()); ++i) {
            const TableDef& table = tables[i];
            if (progress)
                progress(table.name(), i, int(tables.size()));
            const data::KeptTable* kept = schema.changeLog().kept(table.name());
            // In ReplaceAll a kept table is merged, never emptied, and the target keeps its own
            // rows on a conflict. Its reported count is the target's total after the merge, not
            // the number of rows moved.
            if (mode == CopyInto::ReplaceAll && kept) {
                mergeKeptTable(from, to, table, *kept, KeptConflict::KeepTarget);
                continueCounter(from, to, table);
                copied.push_back({table.name(), rowCount(to, table.name())});
                continue;
            }
            if (mode == CopyInto::ReplaceAll)
                to.exec(QStringLiteral("DELETE FROM %1").arg(data::quoted(table.name())));
            const qint64 expected = rowCount(from, table.name());
            const qint64 rows = copyRows(from, to, table);
            const qint64 written = rowCount(to, table.name());
            // All three counts must agree. For example, a source with 100 rows, 100 rows read and
            // 101 in the target (a row already there) stops the copy.
            if (rows != expected || written != expected)
                throw DatabaseError(QStringLiteral("Tabela %1: w bazie źródłowej %2 wierszy, odczytano %3, zapisano %4. "
                                                   "Kopia nie została wykonana.")
                                        .arg(table.name())
                                        .arg(expected)
                                        .arg(rows)
                                        .arg(written));
            continueCounter(from, to, table);
            copied.push_back({table.name(), rows});
        }
        // Runs after every table; if it throws, the catch below ends the snapshot and nothing is
        // committed.
        if (beforeCommit)
            beforeCommit();
        tx.commit();
    } catch (...) {
        from.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    // The source's snapshot ends only after the target's transaction has committed.
    from.exec(QStringLiteral("COMMIT"));
    return copied;
}

} // namespace tvx::db

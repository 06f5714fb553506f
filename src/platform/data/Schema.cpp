#include "Schema.h"

#include "ChangeLogSql.h"
#include "DatabaseError.h"
#include "SqlErrors.h"

#include <QCryptographicHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tvx::data {

namespace {

// Bookkeeping of the schema a database was last brought up to.
const QString kMetaTable = QStringLiteral("TVX_SCHEMA");

void run(QSqlDatabase& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery q(db);
    if (params.isEmpty()) {
        // Run directly: PostgreSQL cannot prepare DDL or transaction commands.
        if (!q.exec(sql))
            throw toDatabaseError(q.lastError(), sql);
        return;
    }
    if (!q.prepare(sql))
        throw toDatabaseError(q.lastError(), sql);
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw toDatabaseError(q.lastError(), sql);
}

QStringList column(QSqlDatabase& db, const QString& sql, int col, const QVariantList& params = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw toDatabaseError(q.lastError(), sql);
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw toDatabaseError(q.lastError(), sql);
    QStringList out;
    while (q.next())
        out << q.value(col).toString().toUpper();
    return out;
}

void createTable(QSqlDatabase& db, const TableDef& t, const SqlDialect& dialect)
{
    QStringList cols;
    for (const FieldDef& f : t.fields())
        if (f.isStored())
            cols << dialect.columnDefinition(f);
    const QString rowId = dialect.rowIdDefinition(t.keyField());
    if (!rowId.isEmpty())
        cols << rowId;
    cols << dialect.versionColumnDefinition();
    run(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(dialect.identifier(t.name()), cols.join(QStringLiteral(", "))));
}

void addMissingColumns(QSqlDatabase& db, const TableDef& t, const SqlDialect& dialect)
{
    const QStringList existing = column(db, dialect.columnNamesSql(t.name()), 0, {t.name()});
    for (const FieldDef& f : t.fields()) {
        if (!f.isStored() || existing.contains(f.name.toUpper()))
            continue;
        // A key cannot be added to an existing table; older tables without one
        // keep addressing rows by rowid.
        if (f.type == FieldType::AutoInc)
            continue;
        run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name()), dialect.columnDefinition(f)));
    }
    if (!existing.contains(QString::fromLatin1(SqlDialect::kVersionColumn).toUpper()))
        run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name()), dialect.versionColumnDefinition()));
}

void createIndexes(QSqlDatabase& db, const TableDef& t, const SqlDialect& dialect)
{
    for (const IndexDef& ix : t.indexes()) {
        QStringList cols;
        for (const QString& c : ix.fields)
            cols << quoted(c);
        run(db, QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                    .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(),
                         dialect.identifier(t.name() + QLatin1Char('_') + ix.name), quoted(t.name()),
                         cols.join(QStringLiteral(", "))));
    }
}

QString storedValue(QSqlDatabase& db, const QString& key)
{
    QSqlQuery q(db);
    // A database without the bookkeeping table simply has no stamp yet, and
    // the statement fails.
    if (!q.prepare(QStringLiteral("SELECT Wartosc FROM %1 WHERE Klucz = ?").arg(kMetaTable)))
        return {};
    q.addBindValue(key);
    if (!q.exec())
        return {};
    return q.next() ? q.value(0).toString() : QString();
}

QString storedFingerprint(QSqlDatabase& db)
{
    return storedValue(db, QStringLiteral("fingerprint"));
}

} // namespace

TableDef& Schema::add(const TableDef& table)
{
    for (TableDef& t : tables_) {
        if (t.name().compare(table.name(), Qt::CaseInsensitive) == 0) {
            t = table;
            return t;
        }
    }
    tables_.append(table);
    return tables_.last();
}

const TableDef* Schema::table(const QString& name) const
{
    for (const TableDef& t : tables_)
        if (t.name().compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString Schema::fingerprint() const
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The hidden columns and triggers of the data layer itself, so that a
    // database made before them gains them.
    h.addData("rows:version-column");
    for (const TableDef& t : tables_) {
        h.addData(t.name().toUtf8());
        for (const FieldDef& f : t.fields())
            if (f.isStored())
                h.addData(QStringLiteral("|%1:%2").arg(f.name).arg(int(f.type)).toUtf8());
        for (const IndexDef& ix : t.indexes())
            h.addData(QStringLiteral("#%1:%2:%3").arg(ix.name, ix.fields.join(',')).arg(ix.unique).toUtf8());
        h.addData(";");
    }
    // The change log's triggers are made from the field lists above.
    h.addData("changelog:1");
    for (const TrackedTable& t : changeLog_.trackedTables())
        h.addData(QStringLiteral("+%1:%2:%3").arg(t.table, t.parentField, t.parentTable).toUtf8());
    for (const KeptTable& k : changeLog_.keptTables())
        h.addData(QStringLiteral("!%1:%2:%3").arg(k.table, k.updatable.join(','), k.message).toUtf8());
    return QString::fromLatin1(h.result().toHex());
}

int Schema::storedVersion(QSqlDatabase& db)
{
    return storedValue(db, QStringLiteral("version")).toInt();
}

void Schema::refuseNewer(QSqlDatabase& db, const QString& where) const
{
    const int stored = storedVersion(db);
    if (stored <= version_)
        return;
    throw DatabaseError(QStringLiteral("Baza danych %1 pochodzi z nowszej wersji programu Tervenix (wersja bazy "
                                       "%2, ta wersja programu zna wersje do %3). Ta wersja programu nie może "
                                       "jej otworzyć; baza danych nie została zmieniona. Zainstaluj nowszą "
                                       "wersję programu Tervenix.")
                            .arg(where)
                            .arg(stored)
                            .arg(version_),
                        {DatabaseError::NewerSchema});
}

bool Schema::isAppliedTo(QSqlDatabase& db) const
{
    return storedFingerprint(db) == fingerprint() && storedVersion(db) == version_;
}

void Schema::apply(QSqlDatabase& db, const SqlDialect& dialect) const
{
    refuseNewer(db, db.databaseName());
    const QString wanted = fingerprint();
    if (isAppliedTo(db))
        return;

    run(db, QStringLiteral("BEGIN"));
    try {
        run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Klucz TEXT PRIMARY KEY, Wartosc TEXT)")
                    .arg(kMetaTable));
        // Another computer may have upgraded it while this one waited for the lock.
        refuseNewer(db, db.databaseName());
        const QStringList existing = column(db, dialect.tableNamesSql(), 0);
        for (const TableDef& t : tables_) {
            if (existing.contains(t.name().toUpper()))
                addMissingColumns(db, t, dialect);
            else
                createTable(db, t, dialect);
            createIndexes(db, t, dialect);
            for (const QString& sql : dialect.versionTriggerSql(t.name()))
                run(db, sql);
        }
        for (const TrackedTable& tracked : changeLog_.trackedTables())
            if (const TableDef* t = table(tracked.table))
                for (const QString& sql : trackingTriggerSql(dialect, *t, tracked))
                    run(db, sql);
        for (const KeptTable& kept : changeLog_.keptTables())
            if (const TableDef* t = table(kept.table))
                for (const QString& sql : keepingTriggerSql(dialect, *t, kept))
                    run(db, sql);
        const QString upsert = dialect.upsertSql(kMetaTable, QStringLiteral("Klucz"), QStringLiteral("Wartosc"));
        run(db, upsert, {QStringLiteral("fingerprint"), wanted});
        run(db, upsert, {QStringLiteral("version"), QString::number(version_)});
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace tvx::data

#include "Schema.h"

#include "ChangeLogSql.h"
#include "DatabaseError.h"
#include "SqlErrors.h"

#include <QCryptographicHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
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

bool onServer(const QSqlDatabase& db)
{
    return db.driver() && db.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

/// Whether the bookkeeping table is there. Asked of the catalogue: a failed
/// statement would spoil a transaction the caller has open on the server.
bool hasMetaTable(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const bool asked =
        onServer(db) ? q.exec(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                                             "current_schema() AND table_name = 'tvx_schema'"))
                     : q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                             "lower(name) = 'tvx_schema'"));
    return asked && q.next();
}

QString storedValue(QSqlDatabase& db, const QString& key)
{
    // A database without the bookkeeping table simply has no stamp yet.
    if (!hasMetaTable(db))
        return {};
    QSqlQuery q(db);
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

const char* const kStructureKey = "structure";

QString digestOf(const QString& structure)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(structure.toUtf8(), QCryptographicHash::Sha1).toHex());
}

/// The tables and stored fields a structure text names.
QHash<QString, QStringList> tablesOfStructure(const QString& structure)
{
    QHash<QString, QStringList> tables;
    const QString body = structure.mid(structure.indexOf(QLatin1String("version-column")) + 14);
    for (const QString& table : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString declared = table.section(QLatin1Char('#'), 0, 0);
        const QStringList parts = declared.split(QLatin1Char('|'));
        QStringList& fields = tables[parts.first()];
        for (qsizetype i = 1; i < parts.size(); ++i)
            fields << parts[i].section(QLatin1Char(':'), 0, 0);
    }
    return tables;
}

/// Every table of the database with its columns, in upper case, read in one statement.
QHash<QString, QSet<QString>> columnsOf(QSqlDatabase& db)
{
    const QString sql =
        onServer(db)
            ? QStringLiteral(
                  "SELECT c.relname, a.attname FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid "
                  "WHERE c.relnamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema()) "
                  "AND c.relkind = 'r' "
                  "AND a.attnum > 0 AND NOT a.attisdropped")
            : QStringLiteral("SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                             "WHERE m.type = 'table'");
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw toDatabaseError(q.lastError(), sql);
    QHash<QString, QSet<QString>> columns;
    while (q.next())
        columns[q.value(0).toString().toUpper()].insert(q.value(1).toString().toUpper());
    return columns;
}

QStringList missingParts(QSqlDatabase& db, const QHash<QString, QStringList>& wanted)
{
    const QHash<QString, QSet<QString>> present = columnsOf(db);
    QStringList missing;
    QStringList tables = wanted.keys();
    tables.sort();
    for (const QString& table : tables) {
        const auto it = present.constFind(table.toUpper());
        if (it == present.constEnd()) {
            missing << QStringLiteral("tabela %1").arg(table);
            continue;
        }
        for (const QString& field : wanted.value(table))
            if (!it->contains(field.toUpper()))
                missing << QStringLiteral("pole %1.%2").arg(table, field);
    }
    return missing;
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

QString Schema::structure() const
{
    // The change log's triggers, made from the field lists below, change with
    // what it follows; they come before the tables, which a reader of the
    // text takes from after "version-column".
    QString text = QStringLiteral("changelog:4");
    for (const TrackedTable& t : changeLog_.trackedTables())
        text += QStringLiteral("+%1:%2:%3").arg(t.table, t.parentField, t.parentTable);
    for (const KeptTable& k : changeLog_.keptTables())
        text += QStringLiteral("!%1:%2:%3").arg(k.table, k.updatable.join(','), k.message);
    // The hidden columns and triggers of the data layer itself come before
    // the tables, so that a database made before them gains them.
    text += QStringLiteral("rows:version-column");
    // Built on every start: appended piece by piece rather than formatted.
    for (const TableDef& t : tables_) {
        text += t.name();
        for (const FieldDef& f : t.fields())
            if (f.isStored())
                text += QLatin1Char('|') + f.name + QLatin1Char(':') + QString::number(int(f.type));
        for (const IndexDef& ix : t.indexes())
            text += QLatin1Char('#') + ix.name + QLatin1Char(':') + ix.fields.join(QLatin1Char(',')) +
                    QLatin1Char(':') + QString::number(int(ix.unique));
        text += QLatin1Char(';');
    }
    return text;
}

QString Schema::fingerprint() const
{
    return digestOf(structure());
}

QStringList Schema::missingIn(QSqlDatabase& db) const
{
    QHash<QString, QStringList> wanted;
    for (const TableDef& t : tables_)
        for (const FieldDef& f : t.fields())
            if (f.isStored())
                wanted[t.name()] << f.name;
    return missingParts(db, wanted);
}

QStringList Schema::missingOfItsOwnSchema(QSqlDatabase& db) const
{
    const QString stamped = storedFingerprint(db);
    if (stamped == fingerprint())
        return missingIn(db);
    const QString recorded = storedValue(db, kStructureKey);
    // Only a structure that is the one its stamp digests is trusted.
    if (recorded.isEmpty() || digestOf(recorded) != stamped)
        return {};
    return missingParts(db, tablesOfStructure(recorded));
}

bool Schema::isStamped(QSqlDatabase& db)
{
    return !storedFingerprint(db).isEmpty();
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

namespace {

/// A name SQLite reads as the table's own row number when no column has it.
bool namesRowNumber(const QString& field)
{
    for (const char* alias : {"rowid", "oid", "_rowid_"})
        if (field.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

/// Whether every stored field of `tables` is a column of a table of its
/// name, told by SQLite in two statements: one counts the tables, the other
/// names every column and is only prepared (SQLite resolves every name when
/// it prepares a statement). False whenever it cannot tell: the full
/// comparison then decides.
bool hasEveryColumn(QSqlDatabase& db, const QList<TableDef>& tables)
{
    if (onServer(db) || tables.isEmpty())
        return false;
    QStringList exists;
    QString placeholders;
    QVariantList names;
    for (const TableDef& t : tables) {
        QStringList columns;
        for (const FieldDef& f : t.fields()) {
            if (!f.isStored())
                continue;
            if (namesRowNumber(f.name) || f.name.contains(u']'))
                return false;
            columns << QLatin1Char('[') + f.name + QLatin1Char(']');
        }
        if (columns.isEmpty() || t.name().contains(u']'))
            return false;
        exists << QStringLiteral("EXISTS (SELECT %1 FROM main.[%2])").arg(columns.join(u','), t.name());
        placeholders += names.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        names << t.name().toUpper();
    }
    // Tables, not views: upper() folds ASCII letters only, as the names have.
    QSqlQuery count(db);
    if (!count.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                      "upper(name) IN (%1)")
                           .arg(placeholders)))
        return false;
    for (const QVariant& n : std::as_const(names))
        count.addBindValue(n);
    if (!count.exec() || !count.next() || count.value(0).toLongLong() != names.size())
        return false;
    // Nothing in it may be constant: SQLite drops "0 AND ..." unread.
    QSqlQuery every(db);
    return every.prepare(QStringLiteral("SELECT 1 WHERE ") + exists.join(QStringLiteral(" AND ")));
}

} // namespace

bool Schema::isAppliedTo(QSqlDatabase& db) const
{
    // The stamp alone would let a database that lost a table pass as current.
    return storedFingerprint(db) == fingerprint() && storedVersion(db) == version_ &&
           (hasEveryColumn(db, tables_) || missingIn(db).isEmpty());
}

void Schema::apply(QSqlDatabase& db, const SqlDialect& dialect) const
{
    refuseNewer(db, db.databaseName());
    if (isAppliedTo(db))
        return;
    run(db, QStringLiteral("BEGIN"));
    try {
        applyWithinTransaction(db, dialect);
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void Schema::applyWithinTransaction(QSqlDatabase& db, const SqlDialect& dialect) const
{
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
    run(db, upsert, {QStringLiteral("fingerprint"), fingerprint()});
    run(db, upsert, {QString::fromLatin1(kStructureKey), structure()});
    run(db, upsert, {QStringLiteral("version"), QString::number(version_)});
}

} // namespace tvx::data

#pragma once

#include "FieldDef.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tvx::data {

/// The database engines the program runs on.
enum class Engine {
    Sqlite,   ///< the embedded default: one file in the data directory
    Postgres, ///< the shared database of several computers, through QPSQL
};

/// Every piece of SQL that only one engine accepts, so that the rest of the
/// program writes one SQL for both. Identifiers are written unquoted or
/// through `quoted()` (which folds them to lower case, as PostgreSQL does with
/// unquoted names and SQLite ignores), never as a quoted mixed-case name.
///
/// Both engines keep: the hidden row identity `rowid` (an identity column of
/// every PostgreSQL table, equal to the auto-increment key where there is
/// one), keys that are never reused, the collation `POLISH`, Polish-aware
/// `upper`/`lower`, dates as ISO text, NULLs sorting first.
class SqlDialect {
public:
    explicit SqlDialect(Engine engine = Engine::Sqlite) : engine_(engine) {}
    Engine engine() const { return engine_; }
    bool isPostgres() const { return engine_ == Engine::Postgres; }

    /// The Qt SQL driver of the engine.
    QString driverName() const;
    /// A query giving the engine's name and version as one text ("SQLite 3.40.1").
    QString engineVersionSql() const;

    /// A name as CREATE writes it: SQLite keeps the declared spelling (which
    /// `SELECT *` then reports), PostgreSQL the lower case it folds names to.
    QString identifier(const QString& name) const;

    /// Column definition of a stored field in CREATE TABLE / ADD COLUMN.
    QString columnDefinition(const FieldDef& field) const;
    /// A NULL of the type a column of `type` has, for a column that one side
    /// of a UNION lacks.
    QString typedNull(FieldType type) const;
    /// Extra column definitions a table needs beyond its fields (PostgreSQL's
    /// row identity), given the table's auto-increment key ("" if none).
    QString rowIdDefinition(const QString& keyField) const;

    /// The hidden column every table carries: the number of changes made to
    /// the row. A post writes only when it still holds the number it read, so
    /// a change made meanwhile on another computer is never overwritten.
    static constexpr auto kVersionColumn = "tvx_wersja";
    /// Its definition in CREATE TABLE / ADD COLUMN.
    QString versionColumnDefinition() const;
    /// Statements that make every UPDATE of `table` that does not set the
    /// version itself (a plain SQL update) raise it.
    QStringList versionTriggerSql(const QString& table) const;

    /// Record locks between computers. PostgreSQL: a session advisory lock
    /// (bound values: the table's number, the row; the schema mixed into the
    /// first), released on unlock or
    /// when the connection ends. Empty on SQLite, which keeps no lock.
    QString tryLockRecordSql() const;
    QString unlockRecordSql() const;
    /// A stable number of a table for the record locks.
    static int tableLockKey(const QString& table);

    /// Keeping a new row and the deletion of its master apart. SQLite's write
    /// transactions exclude each other, so its statements only read; on the
    /// server they hold rows until the transaction ends:
    /// - `masterRowSql`: the master rows matching `condition` (its values
    ///   bound), held against deletion (FOR KEY SHARE: editing the master
    ///   stays free) while the new row is written;
    /// - `lockForDeletionSql`: the row about to be deleted (bound value: its
    ///   rowid), held before its dependants are read, so that a dependant
    ///   written meanwhile is seen and deleted, and a later one waits and then
    ///   finds its master gone.
    QString masterRowSql(const QString& table, const QString& condition) const;
    QString lockForDeletionSql(const QString& table) const;
    /// What an edit's first read of its row adds (the row read under
    /// `alias`): on the server it waits while a deletion holds the row, so an
    /// edit never begins on a record that is going (it then finds it gone).
    QString rereadForEditLock(const QString& alias) const;
    /// The dependants of one parent that a cascade deletes (bound value: the
    /// parent's value of `linkField`), held like the row above: columns
    /// `tvx_rowid`, every column of the table, and `kFreeColumn` (false when
    /// another computer holds the row's record lock: it is in edit there).
    QString dependantsForDeletionSql(const QString& table, const QString& linkField) const;
    /// Deletes the dependants of one parent that have none of their own
    /// (bound value as above). On the server it returns `tvx_rowid` and
    /// `tvx_wolny` of each deleted row; on SQLite, which keeps no record
    /// locks, nothing.
    QString deleteDependantsSql(const QString& table, const QString& linkField) const;
    /// The column name of the record-lock verdict above.
    static constexpr auto kFreeColumn = "tvx_wolny";

    /// SQL listing the table names of the database (one column).
    QString tableNamesSql() const;
    /// SQL listing the column names of `table` (one column, bound value: the table name).
    QString columnNamesSql(const QString& table) const;
    /// Writes the value of a key in a two-column key/value table.
    QString upsertSql(const QString& table, const QString& keyColumn, const QString& valueColumn) const;

    /// An INSERT that gives back the new row's identity as its one result row.
    QString insertReturningRowId(const QString& insertSql) const;
    /// `select` sorted by `orderBy`, which names its output columns. Needed
    /// where the sort uses an expression (a collation) over the result of a
    /// DISTINCT or a UNION: SQLite takes it directly, PostgreSQL only so.
    static QString sorted(const QString& select, const QString& orderBy);
    /// A condition that is never true, for a query that must return no row.
    static QString never() { return QStringLiteral("1 = 0"); }

    /// Sort term of `expression`, so that NULLs come first on both engines.
    QString orderTerm(const QString& expression, bool descending = false) const;

    /// The condition "`expression` matches the pattern bound at `parameter`,
    /// ignoring letter case", Polish letters included. The bound value must
    /// come from `likePattern`. Matching is linear in the text on both engines.
    QString likeIgnoringCase(const QString& expression, const QString& parameter = QStringLiteral("?")) const;
    /// The bound value for `likeIgnoringCase`: the pattern folded to upper case.
    static QString likePattern(const QString& pattern);
    /// `likePattern` of "%text%": the text anywhere.
    static QString containsPattern(const QString& text);

    /// Creates the collation POLISH where the engine keeps it in the database
    /// (PostgreSQL; SQLite registers it on each connection).
    QString collationSetupSql() const;

    /// Starts a write transaction that waits for other writers rather than
    /// failing (SQLite takes the write lock at once).
    QString beginWriteSql() const;
    /// Starts a read transaction that sees one consistent state of every
    /// table until it ends, whatever other computers write meanwhile.
    QString beginSnapshotSql() const;

    /// The counter behind an auto-increment column: the highest number it
    /// has handed out (deleted rows included); no row or NULL when it never
    /// handed one out. Bound values: `keyCounterParameters`.
    QString keyCounterSql() const;
    QVariantList keyCounterParameters(const QString& table, const QString& column) const;
    /// Statements that set that counter to a number already handed out, so
    /// that the next new row gets the one after it. Bound values of statement
    /// `index`: `setKeyCounterParameters`.
    QStringList setKeyCounterSql() const;
    QVariantList setKeyCounterParameters(int index, const QString& table, const QString& column, qint64 value) const;

    /// Database maintenance. The check of the whole database's structure (one
    /// column of findings, "ok" when sound; empty where the engine keeps it
    /// itself), the rebuilding of one table's indexes, the compacting of one
    /// table, and the space the program's tables take, in bytes.
    QString integrityCheckSql() const;
    QString reindexSql(const QString& table) const;
    QString compactSql(const QString& table) const;
    QString databaseSizeSql() const;

private:
    Engine engine_;
};

} // namespace tvx::data

#pragma once

#include "TableDef.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tvx::data {

class Connection;
struct ChangeContext;

/// The change log: an append-only table into which the database itself, by
/// triggers, writes every insert, update and delete of the tables it follows,
/// in the same statement (and so the same transaction) as the change. Each
/// record names the table, the row (its rowid), the row's master, the kind of
/// change, the field with its old and new value as text, the time, and who
/// made it: the person, the computer and the operation the connection's
/// ChangeContext names, and on PostgreSQL the server's own user.
namespace changelog {

inline constexpr auto kTable = "HISTORIAZMIAN";

/// What happened to a row ("Rodzaj").
inline constexpr auto kInserted = "dodanie";
inline constexpr auto kUpdated = "zmiana";
inline constexpr auto kDeleted = "usunięcie";
/// A whole-database event written by the program itself: a restore.
inline constexpr auto kRestored = "przywrócenie";

/// The declaration of the log table (its columns are the names above the
/// triggers write).
TableDef tableDef();

/// Writes one line of a whole-database event (a restore) into the log of
/// `connection`, on behalf of `who`, with `description` as its new value.
void recordEvent(Connection& connection, const QString& kind, const QString& operation,
                 const QString& description, const ChangeContext& who);

} // namespace changelog

/// A table the change log follows, with the field that links its rows to
/// their master (empty for a table of its own), which the log keeps beside
/// each change so that the history of a record can include its details.
struct TrackedTable {
    QString table;
    QString parentField;
    QString parentTable;
};

/// A table whose rows, once written, are never deleted and of which only
/// `updatable` fields may change; anything else is refused by the database
/// with `message`. Its rows survive a restore: a restore adds the archive's
/// rows whose `identity` the database lacks and keeps its own.
struct KeptTable {
    QString table;
    QStringList updatable;
    QStringList identity;
    QString message;
};

/// The tables the change log follows and the tables kept like it.
class ChangeLogDef {
public:
    void track(const QString& table, const QString& parentField = {}, const QString& parentTable = {});
    bool isTracked(const QString& table) const { return tracked(table) != nullptr; }
    const TrackedTable* tracked(const QString& table) const;
    const QList<TrackedTable>& trackedTables() const { return tracked_; }
    /// The followed tables whose master is `table`.
    QStringList childrenOf(const QString& table) const;

    void keep(const KeptTable& table);
    const QList<KeptTable>& keptTables() const { return kept_; }
    const KeptTable* kept(const QString& table) const;

    bool isEmpty() const { return tracked_.isEmpty() && kept_.isEmpty(); }

private:
    QList<TrackedTable> tracked_;
    QList<KeptTable> kept_;
};

} // namespace tvx::data

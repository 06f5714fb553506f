#pragma once

#include "ChangeLog.h"
#include "SqlDialect.h"
#include "TableDef.h"

#include <QHash>
#include <QList>
#include <QString>

class QSqlDatabase;

namespace tvx::data {

/// The set of tables a database must hold. Each subsystem adds its own
/// declarations; `apply` makes a database match them: it creates missing
/// tables, columns and indexes and never drops anything, so a database made
/// by an older build opens in a newer one with its rows intact.
class Schema {
public:
    /// Adds or replaces the declaration of a table (matched by name, case-insensitively).
    TableDef& add(const TableDef& table);
    const TableDef* table(const QString& name) const;
    const QList<TableDef>& tables() const { return tables_; }

    /// The tables the change log follows and the tables kept like it; `apply`
    /// gives them their triggers.
    ChangeLogDef& changeLog() { return changeLog_; }
    const ChangeLogDef& changeLog() const { return changeLog_; }

    /// A digest of every declaration; stored in the database so that an
    /// unchanged schema costs one read at connect.
    QString fingerprint() const;

    /// The version of the program's schema. A database stamped with a higher
    /// one was made by a newer program: it is refused, never changed.
    void setVersion(int version) { version_ = version; }
    int version() const { return version_; }

    /// Brings `db` up to this schema inside one transaction and stamps it
    /// with this version. Throws DatabaseError, code NewerSchema, without
    /// touching the database when its stamp is higher than this version.
    void apply(QSqlDatabase& db, const SqlDialect& dialect = SqlDialect()) const;
    /// True when `db` was last brought up to exactly this schema.
    bool isAppliedTo(QSqlDatabase& db) const;
    /// Throws DatabaseError (code NewerSchema) when `db` was stamped by a newer program.
    void refuseNewer(QSqlDatabase& db, const QString& where) const;
    /// The version stamped in `db`; 0 for a database without a stamp.
    static int storedVersion(QSqlDatabase& db);

private:
    QList<TableDef> tables_;
    ChangeLogDef changeLog_;
    int version_ = 0;
};

} // namespace tvx::data

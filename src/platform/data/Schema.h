#pragma once

#include "ChangeLog.h"
#include "SqlDialect.h"
#include "TableDef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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

    /// A digest of every declaration (of `structure`); stored in the database
    /// so that an unchanged schema costs little at connect.
    QString fingerprint() const;
    /// Every declaration as one text: the tables the change log follows and
    /// keeps, then the tables with their stored fields and indexes. Stored in the database beside the fingerprint, so that a
    /// database (an archive) can later be checked against the schema it was
    /// made with, even by a program whose schema has grown since.
    QString structure() const;

    /// What `db` lacks of this schema: "tabela X" for a missing table,
    /// "pole X.Y" for a missing field of a table it has; empty when whole.
    QStringList missingIn(QSqlDatabase& db) const;
    /// What `db` lacks of the schema it was stamped with: checked against
    /// this schema when the stamp is this schema's, against the structure
    /// recorded with the stamp otherwise; empty when whole, or when an older
    /// program stamped it without recording its structure.
    QStringList missingOfItsOwnSchema(QSqlDatabase& db) const;

    /// The version of the program's schema. A database stamped with a higher
    /// one was made by a newer program: it is refused, never changed.
    void setVersion(int version) { version_ = version; }
    int version() const { return version_; }

    /// Brings `db` up to this schema inside one transaction and stamps it
    /// with this version. Throws DatabaseError, code NewerSchema, without
    /// touching the database when its stamp is higher than this version.
    void apply(QSqlDatabase& db, const SqlDialect& dialect = SqlDialect()) const;
    /// The same inside a transaction the caller has opened on `db` (and
    /// commits or rolls back with the rest of its work).
    void applyWithinTransaction(QSqlDatabase& db, const SqlDialect& dialect = SqlDialect()) const;
    /// True when `db` was last brought up to exactly this schema and still
    /// holds every table and field of it.
    bool isAppliedTo(QSqlDatabase& db) const;
    /// True when `db` carries a stamp of this program (any version).
    static bool isStamped(QSqlDatabase& db);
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

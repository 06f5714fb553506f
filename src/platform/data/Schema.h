#pragma once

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

    /// A digest of every declaration; stored in the database so that an
    /// unchanged schema costs one read at connect.
    QString fingerprint() const;

    /// Brings `db` up to this schema inside one transaction. Throws DatabaseError.
    void apply(QSqlDatabase& db) const;
    /// True when `db` was last brought up to exactly this schema.
    bool isAppliedTo(QSqlDatabase& db) const;

private:
    QList<TableDef> tables_;
};

/// SQLite column type of a field type.
QString sqlTypeOf(FieldType type);

} // namespace tvx::data

#pragma once

#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tvx::db {

/// Inserts many rows into one table with multi-row INSERT statements: one
/// statement per row would cost a round trip to the server each. The bound
/// values of one statement stay below the oldest SQLite limit (999).
/// Throws DatabaseError when a statement fails; the caller's transaction
/// decides what stays.
class BatchInsert {
public:
    BatchInsert(data::Connection& to, const QString& table, const QStringList& columns);

    /// Adds one row, its values in the order of the columns.
    void add(const QVariantList& row);
    /// Writes the rows still waiting.
    void finish();

private:
    QString sql(int rows) const;
    void write(QSqlQuery& statement);

    data::Connection& to_;
    QString table_;
    QString names_;
    qsizetype columns_ = 0;
    int batch_ = 1;
    std::optional<QSqlQuery> full_;
    QVariantList values_;
};

} // namespace tvx::db

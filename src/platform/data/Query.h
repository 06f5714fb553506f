#pragma once

#include "DataSet.h"

#include <QMap>

namespace tvx::data {

/// A read-only, parameterised SQL query shown as a dataset. Parameters are
/// written `:Name` in the SQL and always bound, never pasted into the text.
/// Linked to a master, a parameter named after a link takes the master's value.
class Query : public DataSet {
    Q_OBJECT
public:
    Query(Connection& connection, const QString& sql = {}, QObject* parent = nullptr);

    /// Sets the statement; an open query reads its rows again, with the new
    /// statement's columns.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    void setParam(const QString& name, const QVariant& value);

    /// Declares the type of a result column, so that dates and booleans read
    /// back as such; other columns keep the type SQLite gives them.
    void setFieldType(const QString& column, FieldType type) { types_.insert(column.toUpper(), type); }

protected:
    QString selectSql() const override;
    QVariantList selectParams() const override;
    void prepareFields() override;

private:
    QString sql_;
    QString positionalSql_;
    QStringList paramOrder_;
    QMap<QString, QVariant> params_;
    QMap<QString, FieldType> types_;
};

} // namespace tvx::data

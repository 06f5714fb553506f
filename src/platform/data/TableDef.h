#pragma once

#include "FieldDef.h"

#include <QList>
#include <QString>

namespace tvx::data {

/// Declaration of one table: its name (the original file name without
/// extension, `KLIENT.DB` -> `KLIENT`), fields in table order, and indexes.
class TableDef {
public:
    TableDef() = default;
    explicit TableDef(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    const QList<FieldDef>& fields() const { return fields_; }
    const QList<IndexDef>& indexes() const { return indexes_; }

    /// The auto-increment key field, or an empty string when the table has none.
    QString keyField() const;
    bool hasKey() const { return !keyField().isEmpty(); }

    int indexOf(const QString& field) const;          ///< case-insensitive; -1 if absent
    const FieldDef* field(const QString& name) const; ///< nullptr if absent
    const IndexDef* index(const QString& name) const; ///< nullptr if absent

    FieldDef& autoInc(const QString& n = QStringLiteral("NumerRec"));
    FieldDef& text(const QString& n, int size);
    FieldDef& memo(const QString& n);
    FieldDef& integer(const QString& n);
    FieldDef& shortInt(const QString& n);
    FieldDef& number(const QString& n);
    FieldDef& boolean(const QString& n);
    FieldDef& date(const QString& n);
    FieldDef& time(const QString& n);
    FieldDef& graphic(const QString& n);
    /// A lookup field: `n` shows `resultField` of `table` where `lookupKey` = this table's `keyField`.
    FieldDef& lookup(const QString& n, FieldType type, int size, const QString& keyField,
                     const QString& table, const QString& lookupKey, const QString& resultField);
    TableDef& addIndex(const QString& n, const QStringList& fields, bool unique = false);

private:
    FieldDef& add(const QString& n, FieldType t, int size = 0);

    QString name_;
    QList<FieldDef> fields_;
    QList<IndexDef> indexes_;
};

} // namespace tvx::data

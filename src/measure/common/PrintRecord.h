#pragma once

#include "platform/data/FieldDef.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace tvx::data {
class DataSet;
}

namespace tvx::measure {

/// One row of a table as read for a printout: its values and the field
/// definitions, display formats included, so that a printout shows a field
/// exactly as the forms do.
class PrintRecord {
public:
    PrintRecord() = default;
    /// Row `row` (0-based) of the open dataset `source`.
    PrintRecord(std::shared_ptr<const QList<data::FieldDef>> fields, const data::DataSet& source, int row);

    QVariant value(const QString& field) const;
    bool isNull(const QString& field) const { return value(field).isNull(); }
    double number(const QString& field) const { return value(field).toDouble(); }
    /// The field's display text (display format, decimal comma, dd.MM.yyyy).
    QString text(const QString& field) const;

private:
    int indexOf(const QString& field) const;

    std::shared_ptr<const QList<data::FieldDef>> fields_;
    QVector<QVariant> values_;
};

} // namespace tvx::measure

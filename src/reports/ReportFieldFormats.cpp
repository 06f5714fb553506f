#include "reports/ReportFieldFormats.h"

#include "platform/data/Schema.h"

namespace tvx::reports {

namespace {

const data::FieldDef* fieldOf(const data::Schema& schema, const QStringList& tables, const QString& field)
{
    for (const QString& name : tables)
        if (const data::TableDef* t = schema.table(name))
            if (const data::FieldDef* f = t->field(field))
                return f;
    return nullptr;
}

} // namespace

QList<measure::ReportValue> decidedFormats(const QList<measure::ReportValue>& values,
                                           const measure::DomainDescription& domain,
                                           const data::Schema& schema, const QStringList& tables, bool rows)
{
    using measure::ReportFormat;
    QList<measure::ReportValue> out = values;
    for (measure::ReportValue& v : out) {
        if (v.format != ReportFormat::General || v.field.isEmpty())
            continue;
        const data::FieldDef* f = fieldOf(schema, tables, v.field);
        if (!f)
            continue; // the scope line's method: its limits as typed
        if (rows && domain.typedFields.contains(v.field)) {
            v.format = ReportFormat::Typed;
            v.decimals = domain.typedFields.value(v.field);
            continue;
        }
        QString pattern = (rows ? domain.rowFixedFields : domain.fixedFields).value(v.field);
        if (pattern.isEmpty() && f->type == data::FieldType::Float)
            pattern = f->displayFormat;
        if (!pattern.isEmpty()) {
            v.format = ReportFormat::Pattern;
            v.pattern = pattern;
        }
    }
    return out;
}

} // namespace tvx::reports

#include "PrintRecord.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace tvx::measure {

PrintRecord::PrintRecord(std::shared_ptr<const QList<data::FieldDef>> fields, const data::DataSet& source,
                         int row)
    : fields_(std::move(fields))
{
    values_.reserve(fields_->size());
    for (int i = 0; i < fields_->size(); ++i)
        values_ << source.valueAt(row, i);
}

int PrintRecord::indexOf(const QString& field) const
{
    if (!fields_)
        return -1;
    for (int i = 0; i < fields_->size(); ++i)
        if ((*fields_)[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PrintRecord::value(const QString& field) const
{
    const int i = indexOf(field);
    return i < 0 ? QVariant() : values_[i];
}

QString PrintRecord::text(const QString& field) const
{
    const int i = indexOf(field);
    return i < 0 ? QString() : data::displayTextOf((*fields_)[i], values_[i]);
}

} // namespace tvx::measure

#include "TableDef.h"

namespace tvx::data {

QString TableDef::keyField() const
{
    for (const FieldDef& f : fields_)
        if (f.type == FieldType::AutoInc)
            return f.name;
    return {};
}

int TableDef::indexOf(const QString& field) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FieldDef* TableDef::field(const QString& name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &fields_[i];
}

const IndexDef* TableDef::index(const QString& name) const
{
    for (const IndexDef& ix : indexes_)
        if (ix.name.compare(name, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}

FieldDef& TableDef::add(const QString& n, FieldType t, int size)
{
    FieldDef f;
    f.name = n;
    f.type = t;
    f.size = size;
    fields_.append(f);
    return fields_.last();
}

FieldDef& TableDef::autoInc(const QString& n)
{
    FieldDef& f = add(n, FieldType::AutoInc);
    f.readOnly = true;
    return f;
}
FieldDef& TableDef::text(const QString& n, int size)
{
    return add(n, FieldType::Text, size);
}
FieldDef& TableDef::memo(const QString& n)
{
    return add(n, FieldType::Memo);
}
FieldDef& TableDef::integer(const QString& n)
{
    return add(n, FieldType::Integer);
}
FieldDef& TableDef::shortInt(const QString& n)
{
    return add(n, FieldType::Short);
}
FieldDef& TableDef::number(const QString& n)
{
    return add(n, FieldType::Float);
}
FieldDef& TableDef::boolean(const QString& n)
{
    return add(n, FieldType::Boolean);
}
FieldDef& TableDef::date(const QString& n)
{
    return add(n, FieldType::Date);
}
FieldDef& TableDef::time(const QString& n)
{
    return add(n, FieldType::Time);
}
FieldDef& TableDef::graphic(const QString& n)
{
    return add(n, FieldType::Graphic);
}

FieldDef& TableDef::lookup(const QString& n, FieldType type, int size, const QString& keyField,
                           const QString& table, const QString& lookupKey, const QString& resultField)
{
    FieldDef& f = add(n, type, size);
    f.isLookup = true;
    f.readOnly = true;
    f.lookup = LookupDef{keyField, table, lookupKey, resultField};
    return f;
}

TableDef& TableDef::addIndex(const QString& n, const QStringList& fields, bool unique)
{
    indexes_.append(IndexDef{n, fields, unique});
    return *this;
}

} // namespace tvx::data

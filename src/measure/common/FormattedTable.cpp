#include "FormattedTable.h"

namespace tvx::measure {

void FormattedTable::setDisplayFormat(const QString& field, const QString& pattern)
{
    formats_.insert(field.toUpper(), pattern);
    applyFormats();
    if (isOpen())
        Q_EMIT rowsReset(); // grids repaint every row with the new format
}

void FormattedTable::setDisplayFormat(const QStringList& fields, const QString& pattern)
{
    for (const QString& f : fields)
        formats_.insert(f.toUpper(), pattern);
    applyFormats();
    if (isOpen())
        Q_EMIT rowsReset();
}

void FormattedTable::prepareFields()
{
    data::Table::prepareFields();
    applyFormats();
}

void FormattedTable::applyFormats()
{
    for (data::FieldDef& f : fields_) {
        const auto it = formats_.constFind(f.name.toUpper());
        if (it != formats_.constEnd())
            f.displayFormat = *it;
    }
}

} // namespace tvx::measure

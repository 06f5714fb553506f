#include "DbLookupCombo.h"

#include "ErrorHandling.h"
#include "platform/system/Formats.h"

#include <QScopedValueRollback>

namespace tvx::widgets {

namespace {

QString shownValue(const data::FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (def.type) {
    case data::FieldType::Float:
        return def.displayFormat.isEmpty() ? formats::general(v.toDouble())
                                           : formats::number(v.toDouble(), def.displayFormat);
    case data::FieldType::Date:
        return formats::date(v.toDate());
    case data::FieldType::Time:
        return formats::time(v.toTime());
    default:
        return v.toString();
    }
}

} // namespace

DbLookupCombo::DbLookupCombo(QWidget* parent) : QComboBox(parent), link_(this, [this] { refresh(); })
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &DbLookupCombo::onActivated);
    refresh();
}

void DbLookupCombo::bind(data::DataSet* dataSet, const QString& fieldName)
{
    link_.bind(dataSet, fieldName);
}

void DbLookupCombo::setList(data::DataSet* list, const QString& keyField, const QString& displayField)
{
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    keyField_ = keyField;
    displayField_ = displayField;
    if (list_) {
        connect(list_, &data::DataSet::rowsReset, this, &DbLookupCombo::reloadList);
        // A posted change of a list row arrives as a state change.
        connect(list_, &data::DataSet::stateChanged, this, &DbLookupCombo::reloadList);
    }
    reloadList();
}

void DbLookupCombo::reloadList()
{
    {
        QScopedValueRollback guard(writing_, true);
        clear();
        if (list_ && list_->isOpen()) {
            const int key = list_->fieldIndex(keyField_);
            const int shown = list_->fieldIndex(displayField_);
            if (key >= 0 && shown >= 0) {
                const data::FieldDef& shownDef = list_->fieldDefs().at(shown);
                for (int row = 0; row < list_->recordCount(); ++row)
                    addItem(shownValue(shownDef, list_->valueAt(row, shown)), list_->valueAt(row, key));
            }
        }
    }
    refresh();
}

void DbLookupCombo::refresh()
{
    if (writing_)
        return;
    QScopedValueRollback guard(writing_, true);
    const bool active = link_.isActive();
    setEnabled(active && link_.canModify());
    int match = -1;
    if (active) {
        const QVariant held = link_.field().value();
        if (!held.isNull())
            for (int i = 0; i < count() && match < 0; ++i)
                if (itemData(i).toString() == held.toString())
                    match = i;
    }
    setCurrentIndex(match);
}

void DbLookupCombo::onActivated(int index)
{
    guarded([&] {
        QScopedValueRollback guard(writing_, true);
        link_.startEdit();
        link_.field().setValue(itemData(index));
    });
    refresh();
}

} // namespace tvx::widgets

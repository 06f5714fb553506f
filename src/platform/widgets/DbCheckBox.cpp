#include "DbCheckBox.h"

#include "ChoiceValue.h"
#include "ErrorHandling.h"

namespace tvx::widgets {

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), link_(this, [this] { refresh(); })
{
    connect(this, &QCheckBox::clicked, this, &DbCheckBox::onClicked);
    refresh();
}

DbCheckBox::DbCheckBox(const QString& text, data::DataSet* dataSet, const QString& fieldName, QWidget* parent)
    : DbCheckBox(text, parent)
{
    bind(dataSet, fieldName);
}

void DbCheckBox::bind(data::DataSet* dataSet, const QString& fieldName)
{
    link_.bind(dataSet, fieldName);
}

void DbCheckBox::setValues(const QVariant& checked, const QVariant& unchecked)
{
    checkedValue_ = checked;
    uncheckedValue_ = unchecked;
    refresh();
}

void DbCheckBox::refresh()
{
    const bool active = link_.isActive();
    setEnabled(active && link_.canModify());
    bool on = false;
    if (active) {
        on = holdsChoice(link_.field(), checkedValue_);
    }
    setChecked(on);
}

void DbCheckBox::onClicked(bool checked)
{
    guarded([&] {
        link_.startEdit();
        writeChoice(link_.field(), checked ? checkedValue_ : uncheckedValue_);
    });
    // Shows what the field holds now, also when the table refused the change.
    refresh();
}

} // namespace tvx::widgets

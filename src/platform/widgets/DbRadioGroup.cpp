#include "DbRadioGroup.h"

#include "ChoiceValue.h"
#include "ErrorHandling.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace tvx::widgets {

DbRadioGroup::DbRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), link_(this, [this] { refresh(); })
{
    group_ = new QButtonGroup(this);
    grid_ = new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, &DbRadioGroup::onChosen);
}

void DbRadioGroup::bind(data::DataSet* dataSet, const QString& fieldName)
{
    link_.bind(dataSet, fieldName);
}

void DbRadioGroup::setItems(const QStringList& captions, const QVariantList& values)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    values_.clear();
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        group_->addButton(b, i);
        buttons_.append(b);
        values_.append(i < values.size() ? values[i] : QVariant(captions[i]));
    }
    layoutButtons();
    refresh();
}

void DbRadioGroup::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    layoutButtons();
}

void DbRadioGroup::layoutButtons()
{
    for (QRadioButton* b : std::as_const(buttons_))
        grid_->removeWidget(b);
    for (int i = 0; i < buttons_.size(); ++i)
        grid_->addWidget(buttons_[i], i / columns_, i % columns_);
}

int DbRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

QRadioButton* DbRadioGroup::button(int index) const
{
    return buttons_.value(index);
}

void DbRadioGroup::refresh()
{
    const bool active = link_.isActive();
    const bool writable = active && link_.canModify();
    int match = -1;
    if (active) {
        const data::Field f = link_.field();
        for (int i = 0; i < values_.size() && match < 0; ++i)
            if (holdsChoice(f, values_[i]))
                match = i;
    }
    // An exclusive group cannot show "none checked" until it stops being exclusive.
    group_->setExclusive(false);
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setChecked(i == match);
        buttons_[i]->setEnabled(writable);
    }
    group_->setExclusive(true);
}

void DbRadioGroup::onChosen(int index)
{
    guarded([&] {
        link_.startEdit();
        writeChoice(link_.field(), values_.value(index));
    });
    refresh();
}

} // namespace tvx::widgets

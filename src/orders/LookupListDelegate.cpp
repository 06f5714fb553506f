#include "LookupListDelegate.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/DataSetModel.h"

#include <QComboBox>

namespace tvx::orders {

namespace {

/// The stored value of the cell, not its display text: two rows of the
/// list may show the same text.
QVariant storedValue(const QModelIndex& index)
{
    const auto* model = qobject_cast<const widgets::DataSetModel*>(index.model());
    if (!model || !model->dataSet() || index.column() >= model->columns().size())
        return {};
    const data::DataSet* ds = model->dataSet();
    return ds->valueAt(index.row(), ds->fieldIndex(model->columns()[index.column()].field));
}

} // namespace

LookupListDelegate::LookupListDelegate(data::DataSet* list, QString keyField, QString displayField,
                                       QObject* parent)
    : QStyledItemDelegate(parent), list_(list), keyField_(std::move(keyField)),
      displayField_(std::move(displayField))
{
}

QWidget* LookupListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    if (list_ && list_->isOpen()) {
        const int key = list_->fieldIndex(keyField_);
        const int shown = list_->fieldIndex(displayField_);
        if (key >= 0 && shown >= 0)
            for (int row = 0; row < list_->recordCount(); ++row)
                combo->addItem(list_->valueAt(row, shown).toString(), list_->valueAt(row, key));
    }
    auto* self = const_cast<LookupListDelegate*>(this);
    connect(combo, &QComboBox::activated, self, [self, combo] {
        Q_EMIT self->commitData(combo);
        Q_EMIT self->closeEditor(combo);
    });
    return combo;
}

void LookupListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

void LookupListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    const QVariant held = storedValue(index);
    int match = -1;
    for (int i = 0; i < combo->count() && match < 0 && !held.isNull(); ++i)
        if (combo->itemData(i).toString() == held.toString())
            match = i;
    combo->setCurrentIndex(match);
}

void LookupListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || combo->currentIndex() < 0)
        return;
    const QVariant chosen = combo->currentData();
    if (chosen.toString() == storedValue(index).toString())
        return;
    model->setData(index, chosen.toString(), Qt::EditRole);
}

} // namespace tvx::orders

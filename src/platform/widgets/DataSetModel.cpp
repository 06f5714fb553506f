#include "DataSetModel.h"

#include "ErrorHandling.h"
#include "Style.h"
#include "platform/data/DataSet.h"
#include "platform/data/Table.h"

namespace tvx::widgets {

using data::DataSet;

DataSetModel::DataSetModel(DataSet* dataSet, QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), ds_(dataSet), columns_(std::move(columns))
{
    resolveColumns();
    lastRowCount_ = ds_ ? ds_->recordCount() : 0;
    connect(ds_, &DataSet::rowsReset, this, [this] {
        beginResetModel();
        resolveColumns();
        lastRowCount_ = ds_->recordCount();
        endResetModel();
    });
    connect(ds_, &DataSet::currentChanged, this, &DataSetModel::onCurrentChanged);
    connect(ds_, &DataSet::stateChanged, this, &DataSetModel::onCurrentChanged);
}

void DataSetModel::resolveColumns()
{
    fieldIndexes_.clear();
    for (const GridColumn& c : columns_)
        fieldIndexes_ << (ds_ ? ds_->fieldIndex(c.field) : -1);
}

void DataSetModel::onCurrentChanged()
{
    if (!ds_)
        return;
    if (ds_->recordCount() != lastRowCount_) {
        beginResetModel();
        lastRowCount_ = ds_->recordCount();
        endResetModel();
        return;
    }
    const int row = ds_->recNo() - 1;
    if (row >= 0 && row < rowCount())
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !ds_ ? 0 : ds_->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!ds_ || !index.isValid() || index.row() >= ds_->recordCount())
        return {};
    const int field = fieldIndexes_.value(index.column(), -1);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (field < 0)
            return {};
        const QVariant v = ds_->valueAt(index.row(), field);
        const GridColumn& c = columns_[index.column()];
        if (c.display)
            return c.display(v);
        return data::displayTextOf(ds_->fieldDefs()[field], v);
    }
    case Qt::BackgroundRole:
        // Record numbers 1, 3, 5 ... are shaded; the view paints the selection over it.
        if (index.row() % 2 == 0)
            return alternateRowColor();
        return {};
    case Qt::TextAlignmentRole:
        if (field >= 0) {
            const auto t = ds_->fieldDefs()[field].type;
            if (t == data::FieldType::Float || t == data::FieldType::Integer || t == data::FieldType::Short)
                return int(Qt::AlignRight | Qt::AlignVCenter);
        }
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columns_.size())
        return {};
    const GridColumn& c = columns_[section];
    return c.title.isEmpty() ? c.field : c.title;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const int field = fieldIndexes_.value(index.column(), -1);
    auto* table = qobject_cast<data::Table*>(ds_.data());
    if (editable_ && table && !table->isReadOnly() && field >= 0 && !ds_->fieldDefs()[field].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    auto* table = qobject_cast<data::Table*>(ds_.data());
    const int field = fieldIndexes_.value(index.column(), -1);
    if (role != Qt::EditRole || !table || field < 0)
        return false;
    // Bad input is reported and the cell keeps the old value.
    return guarded([&] {
        if (table->recNo() - 1 != index.row())
            table->setRecNo(index.row() + 1);
        // An editor closed on the text it opened with changes nothing: the
        // record is not put into edit (a later post would store nothing new).
        if (!table->isEditing() && table->field(field).asString() == value.toString())
            return;
        table->edit();
        table->field(field).setText(value.toString());
    });
}

} // namespace tvx::widgets

#pragma once

#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>


namespace tvx::widgets {

/// One column of a grid: a field of the dataset, its title, and optionally
/// how its values are shown (e.g. a domain code shown by its name).
struct GridColumn {
    QString field;
    QString title; ///< empty: the field name is shown
    std::function<QString(const QVariant&)> display = {};
    int width = 0; ///< pixels; 0 = let the grid decide
};

/// The rows of a dataset's current range as a table model, for grids. It
/// reads the dataset's buffer directly (no copy), shows display texts, shades
/// rows with an odd record number, and follows the dataset's signals. Edits
/// made in the grid go through the dataset (edit, then the field's text).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataSetModel(data::DataSet* dataSet, QList<GridColumn> columns, QObject* parent = nullptr);

    data::DataSet* dataSet() const { return ds_; }
    const QList<GridColumn>& columns() const { return columns_; }
    void setEditable(bool editable) { editable_ = editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void resolveColumns();
    void onCurrentChanged();

    QPointer<data::DataSet> ds_;
    QList<GridColumn> columns_;
    QList<int> fieldIndexes_;
    bool editable_ = false;
    int lastRowCount_ = 0;
};

} // namespace tvx::widgets

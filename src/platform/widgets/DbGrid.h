#pragma once

#include "DataSetModel.h"

#include <QTableView>

namespace tvx::widgets {

/// A grid over a dataset: a row is the dataset's cursor, both ways. Read-only
/// with whole-row selection unless made editable; titles from the columns.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    DbGrid(data::DataSet* dataSet, QList<GridColumn> columns, QWidget* parent = nullptr);

    DataSetModel* dataModel() const { return model_; }
    data::DataSet* dataSet() const { return model_->dataSet(); }
    /// Cells can be typed into; the record enters edit mode on the first change.
    void setEditable(bool editable);

    /// Widens every column whose title would be cut to its title's width, as
    /// the header draws it in the style in effect (style sheet included).
    void fitColumnTitles();

Q_SIGNALS:
    /// A row was double-clicked (after the cursor moved to it).
    void rowActivated();

protected:
    /// Titles are measured once the style sheet applies, i.e. when shown.
    void showEvent(QShowEvent* event) override;

private:
    void followCursor();
    void onViewRowChanged(const QModelIndex& current);

    DataSetModel* model_;
    bool syncing_ = false;
    int column_ = 0; ///< the column of the cursor, kept while the rows are re-read
};

} // namespace tvx::widgets

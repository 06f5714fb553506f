#pragma once

#include "DataSetModel.h"

#include <QTableView>

#include <memory>

namespace tvx::data {
class Table;
}

namespace tvx::widgets {

/// A grid over a dataset: a row is the dataset's cursor, both ways. Read-only
/// with whole-row selection unless made editable; titles from the columns.
/// An editable grid over a table that accepts rows lets the user add one as
/// everywhere in the program: Insert inserts a row above the current one,
/// Down on the last row appends one (not a second empty one), and typing or
/// a double click into an empty grid starts its first row.
///
/// Ctrl+V in such a grid takes rows copied from a spreadsheet (SpreadsheetText.h):
/// they fill the rows from the current one (appending where the grid ends)
/// and the columns that take typed input from the current one, each cell
/// checked as typing checks it (the column editor's character filter, then
/// the field's own value check; a decimal point in a number counts as the
/// comma). A refused cell stops the paste with a message naming its column
/// and row, and nothing of the paste is kept.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    DbGrid(data::DataSet* dataSet, QList<GridColumn> columns, QWidget* parent = nullptr);

    DataSetModel* dataModel() const { return model_; }
    data::DataSet* dataSet() const { return model_->dataSet(); }
    /// Cells can be typed into; the record enters edit mode on the first change.
    void setEditable(bool editable);

    /// Pastes `text` as Ctrl+V does; false when nothing was kept (reported).
    bool pasteRows(const QString& text);

    /// Widens every column whose title would be cut to its title's width, as
    /// the header draws it in the style in effect (style sheet included).
    void fitColumnTitles();

Q_SIGNALS:
    /// A row was double-clicked (after the cursor moved to it).
    void rowActivated();

protected:
    /// Titles are measured once the style sheet applies, i.e. when shown.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followCursor();
    /// The table the user may add rows to through this grid, or nullptr.
    data::Table* growingTable() const;
    /// Appends (or, `above`, inserts) a row; false when the table refused (reported).
    bool addRow(bool above);
    /// The columns from `first` on (visible, written by typing), in order.
    QList<int> inputColumns(int first) const;
    /// The editor a cell of `column` opens (nullptr for a computed column), to ask what it takes.
    std::unique_ptr<QWidget> columnEditor(int column) const;
    /// `text` as a cell of `column` takes it when typed; false when typing refuses it.
    bool typedValue(int column, QString& text) const;
    void onViewRowChanged(const QModelIndex& current);

    DataSetModel* model_;
    bool syncing_ = false;
    int column_ = 0; ///< the column of the cursor, kept while the rows are re-read
};

} // namespace tvx::widgets

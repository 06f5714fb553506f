#include "DbGrid.h"

#include "ErrorHandling.h"
#include "platform/data/DataSet.h"

#include <QHeaderView>

namespace tvx::widgets {

DbGrid::DbGrid(data::DataSet* dataSet, QList<GridColumn> columns, QWidget* parent)
    : QTableView(parent), model_(new DataSetModel(dataSet, std::move(columns), this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false); // shading comes from the model, by record number
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    // A column is at least as wide as its title; measuring the rows instead
    // would read every record of a large table.
    for (int i = 0; i < model_->columns().size(); ++i) {
        const int title = horizontalHeader()->fontMetrics().horizontalAdvance(
                              model_->headerData(i, Qt::Horizontal).toString())
                          + 24;
        setColumnWidth(i, std::max(model_->columns()[i].width, title));
    }

    // Re-reading the rows (after a post, say) clears the view's current cell; the cursor stays in its column.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            column_ = current.column();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onViewRowChanged(current); });
    connect(dataSet, &data::DataSet::currentChanged, this, &DbGrid::followCursor);
    connect(dataSet, &data::DataSet::rowsReset, this, &DbGrid::followCursor);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        onViewRowChanged(index);
        Q_EMIT rowActivated();
    });
    followCursor();
}

void DbGrid::fitColumnTitles()
{
    QHeaderView* header = horizontalHeader();
    for (int i = 0; i < model_->columnCount(); ++i)
        if (!isColumnHidden(i) && columnWidth(i) < header->sectionSizeHint(i))
            setColumnWidth(i, header->sectionSizeHint(i));
}

void DbGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    fitColumnTitles();
}

void DbGrid::setEditable(bool editable)
{
    model_->setEditable(editable);
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void DbGrid::followCursor()
{
    if (syncing_)
        return;
    const int row = dataSet()->recNo() - 1;
    if (row < 0 || row >= model_->rowCount())
        return;
    syncing_ = true;
    const int column = currentIndex().isValid() ? currentIndex().column() : std::min(column_, model_->columnCount() - 1);
    setCurrentIndex(model_->index(row, column));
    syncing_ = false;
}

void DbGrid::onViewRowChanged(const QModelIndex& current)
{
    if (syncing_ || !current.isValid() || current.row() == dataSet()->recNo() - 1)
        return;
    syncing_ = true;
    guarded([&] { dataSet()->setRecNo(current.row() + 1); });
    syncing_ = false;
    // Posting the record left behind may have failed: show where the cursor really is.
    followCursor();
}

} // namespace tvx::widgets

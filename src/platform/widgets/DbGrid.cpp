#include "DbGrid.h"

#include "ErrorHandling.h"
#include "SpreadsheetText.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"

#include <QAbstractItemDelegate>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QValidator>

#include <memory>
#include <optional>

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

data::Table* DbGrid::growingTable() const
{
    if (editTriggers() == QAbstractItemView::NoEditTriggers)
        return nullptr;
    auto* table = qobject_cast<data::Table*>(dataSet());
    if (!table || !table->isOpen() || table->isReadOnly())
        return nullptr;
    return table;
}

bool DbGrid::addRow(bool above)
{
    data::Table* table = growingTable();
    if (!table)
        return false;
    const int column =
        currentIndex().isValid() ? currentIndex().column() : std::min(column_, model_->columnCount() - 1);
    const bool added = guarded([&] {
        if (above)
            table->insert();
        else
            table->append();
    });
    const int row = dataSet()->recNo() - 1;
    if (row >= 0 && row < model_->rowCount())
        setCurrentIndex(model_->index(row, std::max(column, 0)));
    return added;
}

void DbGrid::keyPressEvent(QKeyEvent* event)
{
    data::Table* table = growingTable();
    if (table && event->matches(QKeySequence::Paste) && state() != QAbstractItemView::EditingState) {
        pasteRows(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (table && plain && state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Insert) {
            addRow(true);
            event->accept();
            return;
        }
        const bool onLast = model_->rowCount() == 0 || currentIndex().row() == model_->rowCount() - 1;
        if (event->key() == Qt::Key_Down && onLast) {
            // An untouched new row is not followed by another.
            if (!(table->state() == data::DataSet::State::Insert && !table->isModified()))
                addRow(false);
            event->accept();
            return;
        }
        const QString text = event->text();
        if (model_->rowCount() == 0 && !text.isEmpty() && text.at(0).isPrint()) {
            // Typing into an empty grid starts its first row with that key.
            if (!addRow(false))
                return;
        }
    }
    QTableView::keyPressEvent(event);
}

std::unique_ptr<QWidget> DbGrid::columnEditor(int column) const
{
    QAbstractItemDelegate* delegate =
        itemDelegateForColumn(column) ? itemDelegateForColumn(column) : itemDelegate();
    if (model_->rowCount() == 0 && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject) {
        // Qt's own delegate makes an editor for an existing cell only; it is a plain line edit.
        return std::make_unique<QLineEdit>();
    }
    const QModelIndex at = model_->rowCount() > 0 ? model_->index(0, column) : QModelIndex();
    return std::unique_ptr<QWidget>(delegate->createEditor(viewport(), QStyleOptionViewItem(), at));
}

QList<int> DbGrid::inputColumns(int first) const
{
    QList<int> out;
    const data::DataSet* ds = dataSet();
    for (int c = std::max(first, 0); c < model_->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int field = ds->fieldIndex(model_->columns()[c].field);
        if (field < 0)
            continue;
        const data::FieldDef& def = ds->fieldDefs()[field];
        if (def.readOnly || def.isLookup || def.type == data::FieldType::AutoInc)
            continue;
        // A column whose delegate gives no editor (a computed one) takes no typing.
        if (columnEditor(c))
            out << c;
    }
    return out;
}

bool DbGrid::typedValue(int column, QString& text) const
{
    const data::DataSet* ds = dataSet();
    const data::FieldDef& def = ds->fieldDefs()[ds->fieldIndex(model_->columns()[column].field)];
    // A number copied from a spreadsheet in another language has a decimal point.
    if (def.type == data::FieldType::Float && text.contains(QLatin1Char('.')) &&
        !text.contains(QLatin1Char(',')))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::unique_ptr<QWidget> editor = columnEditor(column);
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    if (!edit && editor)
        edit = editor->findChild<QLineEdit*>();
    if (edit && edit->validator()) {
        // What a user could type: the editor's filter may turn characters
        // into others (a point into the comma) but refuses what it drops.
        QString typed = text;
        int pos = int(typed.size());
        if (edit->validator()->validate(typed, pos) == QValidator::Invalid || typed.size() != text.size())
            return false;
        text = typed;
    }
    return true;
}

namespace {

/// A pasted cell the grid or the field refused.
struct RefusedCell {
    int column;
    int row;
};

} // namespace

bool DbGrid::pasteRows(const QString& text)
{
    data::Table* table = growingTable();
    const QList<QStringList> rows = spreadsheetRows(text);
    if (!table || rows.isEmpty())
        return false;
    const QModelIndex current = currentIndex();
    const int firstRow = current.isValid() ? current.row() : std::max(dataSet()->recNo() - 1, 0);
    const QList<int> columns = inputColumns(current.isValid() ? current.column() : 0);
    const auto refuse = [](int column, int row) {
        interaction().error(pastedCellError(column + 1, row + 1));
        return false;
    };
    // Every cell is checked as typing checks it before anything is written.
    QList<QStringList> cells = rows;
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c) {
            if (c >= columns.size()) {
                if (cells[r][c].trimmed().isEmpty())
                    continue;
                return refuse(columns.isEmpty() ? 0 : columns.last() + 1, firstRow + r);
            }
            if (!typedValue(columns[c], cells[r][c]))
                return refuse(columns[c], firstRow + r);
        }
    // An untouched new row (Down on the last row, Insert) takes the first
    // pasted row; a row being edited is stored first.
    const bool intoNewRow = table->state() == data::DataSet::State::Insert && !table->isModified();
    if (table->isEditing() && !intoNewRow && !guarded([table] { table->post(); }))
        return false;

    std::optional<RefusedCell> refused;
    const bool kept = guarded([&] {
        try {
            data::Transaction tx(table->connection());
            for (int r = 0; r < cells.size(); ++r) {
                const int row = firstRow + r;
                if (r == 0 && intoNewRow) {
                    // Written as it stands, in insert.
                } else if (row < table->recordCount()) {
                    table->setRecNo(row + 1);
                    table->edit();
                } else {
                    table->append();
                }
                for (int c = 0; c < cells[r].size() && c < columns.size(); ++c) {
                    try {
                        table->field(model_->columns()[columns[c]].field).setText(cells[r][c]);
                    } catch (const data::FormatError&) {
                        refused = RefusedCell{columns[c], row};
                        throw;
                    }
                }
                table->post();
            }
            tx.commit();
        } catch (...) {
            // Rolled back: nothing of the paste stays; the rows as they are stored.
            if (table->isEditing())
                table->cancel();
            table->refresh();
            if (refused)
                return;
            throw;
        }
    });
    if (refused)
        return refuse(refused->column, refused->row);
    if (kept && firstRow < model_->rowCount())
        setCurrentIndex(model_->index(firstRow, current.isValid() ? current.column() : 0));
    return kept;
}

void DbGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (growingTable() && model_->rowCount() == 0) {
        addRow(false);
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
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

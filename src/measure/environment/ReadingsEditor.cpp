#include "measure/environment/ReadingsEditor.h"

#include "measure/common/CharacterFilter.h"
#include "measure/common/FormTools.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/SpreadsheetText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::environment {

namespace {

/// A cell taking digits and the decimal comma only.
class DigitsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new CharacterFilter(QStringLiteral("0123456789,"), edit));
        return edit;
    }
};

} // namespace

QString ReadingsEditor::tooManyRowsText()
{
    return QStringLiteral("Można wprowadzić najwyżej %1 wyników pomiarów.").arg(kMaxRows);
}

ReadingsEditor::ReadingsEditor(data::Table& rows, QWidget* parent) : QDialog(parent), rows_(rows)
{
    setObjectName(QStringLiteral("TForm84"));
    setWindowTitle(QStringLiteral("Wyniki pomiarów"));
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("readings"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Wynik pomiaru LA,k [dB]"), QStringLiteral("Czas trwania pomiaru [s]")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setItemDelegate(new DigitsDelegate(table_));
    table_->installEventFilter(this);
    const QList<Reading> readings = splitReadings(rows.value(QStringLiteral("LAK")).toString());
    for (int i = 0; i < readings.size() && i < kMaxRows; ++i) {
        table_->insertRow(i);
        table_->setItem(i, 0, new QTableWidgetItem(readings[i].level));
        table_->setItem(i, 1, new QTableWidgetItem(readings[i].seconds));
    }

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* caption;
        const char* name;
        void (ReadingsEditor::*action)();
    } actions[] = {{"Usuń wiersz", "removeRow", &ReadingsEditor::removeRow},
                   {"Zamknij", "close", &ReadingsEditor::closeClicked},
                   {"Anuluj", "cancel", &ReadingsEditor::cancelClicked}};
    QToolButton* add = toolButton(QStringLiteral("Dodaj wiersz"), QStringLiteral("Dodaj wiersz"),
                                  QStringLiteral("addRow"), this);
    connect(add, &QToolButton::clicked, this, [this] { widgets::guarded([this] { addRow(); }); });
    buttons->addWidget(add);
    for (const auto& a : actions) {
        QToolButton* b = toolButton(QString::fromUtf8(a.caption), QString::fromUtf8(a.caption),
                                    QLatin1String(a.name), this);
        const auto action = a.action;
        connect(b, &QToolButton::clicked, this, [this, action] { widgets::guarded([this, action] { (this->*action)(); }); });
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(420, 480);
}

QList<Reading> ReadingsEditor::readings() const
{
    QList<Reading> out;
    for (int r = 0; r < table_->rowCount(); ++r) {
        const QTableWidgetItem* level = table_->item(r, 0);
        const QTableWidgetItem* seconds = table_->item(r, 1);
        out << Reading{level ? level->text() : QString(), seconds ? seconds->text() : QString()};
    }
    return out;
}

bool ReadingsEditor::addRow()
{
    if (table_->rowCount() >= kMaxRows) {
        interaction().inform(tooManyRowsText());
        return false;
    }
    const int r = table_->rowCount();
    table_->insertRow(r);
    table_->setItem(r, 0, new QTableWidgetItem);
    table_->setItem(r, 1, new QTableWidgetItem);
    table_->setCurrentCell(r, 0);
    return true;
}

void ReadingsEditor::removeRow()
{
    const int r = table_->currentRow();
    if (r < 0)
        return;
    if (!interaction().askYesNo(QStringLiteral("Usunąć rekord (wiersz).")))
        return;
    table_->removeRow(r);
}

void ReadingsEditor::closeClicked()
{
    // A cell still being typed into counts.
    if (QWidget* editor = table_->focusWidget(); editor && editor != table_)
        table_->setFocus();
    const QString text = joinReadings(readings());
    if (!rows_.isEditing())
        rows_.edit();
    rows_.field(QStringLiteral("LAK")).setValue(text);
    accept();
}

bool ReadingsEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Keys typed into a cell's editor go to the editor, not to the grid.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        pasteRows(QGuiApplication::clipboard()->text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ReadingsEditor::pasteRows(const QString& text)
{
    const QList<QStringList> rows = widgets::spreadsheetRows(text);
    if (rows.isEmpty())
        return false;
    const int firstRow = std::max(table_->currentRow(), 0);
    const int firstColumn = std::max(table_->currentColumn(), 0);
    if (firstRow + rows.size() > kMaxRows) {
        interaction().inform(tooManyRowsText());
        return false;
    }
    // The cells as typing takes them: digits and the comma, a point read as the comma.
    const CharacterFilter digits(QStringLiteral("0123456789,"));
    QList<QStringList> cells = rows;
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c) {
            QString& cell = cells[r][c];
            cell = cell.trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
            const bool outside = firstColumn + c >= table_->columnCount();
            if ((outside && !cell.isEmpty()) || (!outside && digits.filtered(cell) != cell)) {
                interaction().error(widgets::pastedCellError(firstColumn + c + 1, firstRow + r + 1));
                return false;
            }
        }
    for (int r = 0; r < cells.size(); ++r) {
        const int row = firstRow + r;
        while (table_->rowCount() <= row) {
            const int added = table_->rowCount();
            table_->insertRow(added);
            table_->setItem(added, 0, new QTableWidgetItem);
            table_->setItem(added, 1, new QTableWidgetItem);
        }
        for (int c = 0; c < cells[r].size() && firstColumn + c < table_->columnCount(); ++c)
            table_->item(row, firstColumn + c)->setText(cells[r][c]);
    }
    return true;
}

void ReadingsEditor::cancelClicked()
{
    if (interaction().askYesNo(QStringLiteral("Czy na pewno chcesz opuścić formularz bez zachowania zmian.")))
        reject();
}

} // namespace tvx::measure::environment

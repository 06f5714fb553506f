#pragma once

#include <QStyledItemDelegate>

namespace tvx::data {
class Table;
}

namespace tvx::methods {

/// The budget grid's cells that are not typed: "Podana w" and "Rozkład" are
/// chosen from their pick lists (a text outside the list changes nothing),
/// "Rozkład" draws a small picture of its distribution before the name, and
/// the standard uncertainty cannot be edited.
class BudgetGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Column { Source = 0, Stated = 1, Kind = 2, Distribution = 3, Standard = 4 };

    BudgetGridDelegate(data::Table& rows, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    /// Writes a pick-list text into the row `row` (0-based) of `column`, as choosing it in the grid does.
    static void writeChoice(data::Table& rows, int row, Column column, const QString& text);

private:
    double divisorAt(int row) const;

    data::Table& rows_;
};

} // namespace tvx::methods

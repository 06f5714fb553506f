#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace tvx::orders {

/// Edits a grid column with a pick list: a combo box offering fixed texts
/// (the user may also type). The chosen text goes to the field as typed
/// text, so a boolean column with the texts "Sprawny" / "Nie sprawny"
/// stores true only for its true text. Choosing an item writes it at once.
class PickListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PickListDelegate(QStringList items, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList items_;
};

} // namespace tvx::orders

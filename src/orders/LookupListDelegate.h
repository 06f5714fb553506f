#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace tvx::data {
class DataSet;
}

namespace tvx::orders {

/// Edits a grid column with a drop-down list of another dataset's rows: the
/// list shows each row's `displayField` and writes its `keyField` into the
/// column's field (the grid's model must be a widgets::DataSetModel). The
/// list is read when the editor opens, so it always offers the rows of the
/// moment; choosing an item writes it at once.
class LookupListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    LookupListDelegate(data::DataSet* list, QString keyField, QString displayField,
                       QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    /// The cell shows a name, left-aligned whatever the type of the key behind it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QPointer<data::DataSet> list_;
    QString keyField_;
    QString displayField_;
};

} // namespace tvx::orders

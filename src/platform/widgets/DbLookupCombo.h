#pragma once

#include "FieldLink.h"

#include <QComboBox>
#include <QPointer>

namespace tvx::widgets {

/// A drop-down list of the rows of another dataset (the list), showing each
/// row's display field and writing its key field into the bound field.
/// The item whose key the field holds is shown (blank for a null or unknown
/// key). Choosing an item puts the table into Edit. The list is read without
/// moving its cursor and is reread when its rows change.
class DbLookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DbLookupCombo(QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }

    /// The rows offered: `list`'s `displayField` shown, `keyField` written.
    void setList(data::DataSet* list, const QString& keyField, const QString& displayField);

    /// The key of the item at `index`.
    QVariant keyAt(int index) const { return itemData(index); }

private:
    void reloadList();
    void refresh();
    void onActivated(int index);

    FieldLink link_;
    QPointer<data::DataSet> list_;
    QString keyField_;
    QString displayField_;
    bool writing_ = false;
};

} // namespace tvx::widgets

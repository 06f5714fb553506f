#pragma once

#include "FieldLink.h"

#include <QCheckBox>
#include <QVariant>

namespace tvx::widgets {

/// A check box bound to a field. A boolean field is checked when true; any
/// other field when it holds the "checked" value set by setValues. A null
/// (or any other value) shows unchecked. Clicking puts the table into Edit
/// and writes the value. Disabled when the field cannot be written.
class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DbCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    DbCheckBox(const QString& text, data::DataSet* dataSet, const QString& fieldName,
               QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }

    /// The values written for checked and unchecked (default true and false).
    void setValues(const QVariant& checked, const QVariant& unchecked);

private:
    void refresh();
    void onClicked(bool checked);

    FieldLink link_;
    QVariant checkedValue_ = true;
    QVariant uncheckedValue_ = false;
};

} // namespace tvx::widgets

#pragma once

#include "FieldLink.h"

#include <QComboBox>

namespace tvx::widgets {

/// A combo box of fixed items bound to a text field; the chosen item's text
/// is written. As a drop-down list it shows only its items (blank when the
/// field holds something else); as an editable combo the user may also type
/// any text, which reaches the field as it is typed. Either way a change
/// puts the table into Edit. Disabled when the field cannot be written.
class DbComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class Kind { DropDownList, Editable };

    explicit DbComboBox(Kind kind = Kind::DropDownList, QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }

    void setItems(const QStringList& items);
    /// A drop-down list showing `captions` for the stored `values` (same
    /// order): a stored code shows as its caption and choosing a caption
    /// writes its code. Codes compare by the field's type (ChoiceValue.h), so
    /// "1" and "0" serve a boolean or an integer field.
    void setItems(const QStringList& captions, const QStringList& values);

private:
    void refresh();
    void write(const QString& text);
    void writeCoded(const QString& value);

    FieldLink link_;
    bool writing_ = false;
    QStringList values_; ///< stored values of the items; empty: the texts are stored
};

} // namespace tvx::widgets

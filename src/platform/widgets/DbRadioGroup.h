#pragma once

#include "FieldLink.h"

#include <QGroupBox>
#include <QVariant>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace tvx::widgets {

/// A titled group of radio buttons bound to a field: each button stands for
/// one value, and the button whose value the field holds is checked (none
/// for a null or unknown value). Choosing a button puts the table into Edit
/// and writes its value. Values compare by the field's type (ChoiceValue.h):
/// a group of 1 and 0 serves a boolean field, a group of "1", "2", "3" an
/// integer field, other fields compare text.
class DbRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DbRadioGroup(const QString& title = {}, QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }

    /// The buttons' captions and the values they write; without values each
    /// button writes its caption.
    void setItems(const QStringList& captions, const QVariantList& values = {});
    /// Buttons are laid out in this many columns, filled row by row (default 1).
    void setColumns(int columns);

    /// The checked button's position, -1 when none is checked.
    int itemIndex() const;
    QRadioButton* button(int index) const;
    /// The value button `index` writes.
    QVariant itemValue(int index) const { return values_.value(index); }
    int count() const { return int(values_.size()); }

private:
    void refresh();
    void layoutButtons();
    void onChosen(int index);

    FieldLink link_;
    QButtonGroup* group_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QList<QRadioButton*> buttons_;
    QVariantList values_;
    int columns_ = 1;
};

} // namespace tvx::widgets

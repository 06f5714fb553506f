#pragma once

#include "DbEdit.h"

#include <QWidget>

class QToolButton;

namespace tvx::widgets {

/// A date field's edit with a "..." button beside it. The button opens the
/// calendar picker (through the Interaction service) on the field's date, or
/// on today for an empty field; after the picker closes the record is put
/// into Edit unless it already edits or inserts - also when nothing was
/// chosen - and a chosen date is stored in the field.
class DbDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit DbDateEdit(QWidget* parent = nullptr);
    DbDateEdit(data::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return edit_->dataSet(); }
    const QString& fieldName() const { return edit_->fieldName(); }

    DbEdit* edit() const { return edit_; }
    QToolButton* calendarButton() const { return button_; }

    /// What the "..." button does; callable by forms that offer the picker elsewhere.
    void pickDate();

private:
    void refresh();

    DbEdit* edit_ = nullptr;
    QToolButton* button_ = nullptr;
    FieldLink link_;
};

} // namespace tvx::widgets

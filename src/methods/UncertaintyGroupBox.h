#pragma once

#include "DomainLayout.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace tvx::data {
class Table;
}
namespace tvx::widgets {
class DbEdit;
}

namespace tvx::methods {

/// One uncertainty group of a method: its caption, two labelled values with
/// their units and the "Budżet" button, shaped by the group's layout.
class UncertaintyGroupBox : public QGroupBox {
    Q_OBJECT
public:
    /// `number` is 1, 2 or 3; `standardLabel` is the label of a value the
    /// layout does not name ("Standardowa" in the editor).
    UncertaintyGroupBox(int number, data::Table& method, const QString& standardLabel, bool editable,
                        QWidget* parent = nullptr);

    /// Shows the group as `group` says; a group not shown is hidden entirely.
    void apply(const UncertaintyGroup& group);
    const UncertaintyGroup& group() const { return group_; }

    QPushButton* budgetButton() const { return budget_; }
    widgets::DbEdit* firstValue() const { return value1_; }
    widgets::DbEdit* secondValue() const { return value2_; }

private:
    data::Table& method_;
    QString standardLabel_;
    bool editable_;
    UncertaintyGroup group_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* unit1_;
    QLabel* unit2_;
    widgets::DbEdit* value1_;
    widgets::DbEdit* value2_;
    QPushButton* budget_;
};

} // namespace tvx::methods

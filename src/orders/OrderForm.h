#pragma once
// TForm20

#include "platform/widgets/RecordDialog.h"

class QToolButton;

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::widgets {
class DbDateEdit;
class DbEdit;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::orders {

class OrderSourceList;

/// The order form "Zlecenie" over the shared order table's current record
/// (which the caller appended or selected): how, when and by whom the order
/// came, its number, and in a frame the due date and the test report; the
/// dates have calendar buttons and the submission method a "..." button that
/// opens the list of submission methods as a picker. A navigator with post
/// and cancel, and "Zamknij"; closing with unposted changes asks the record
/// question, and the caller posts a record still being edited afterwards.
class OrderForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    explicit OrderForm(db::DatabaseModule& database, QWidget* parent = nullptr);

    /// The edit of an order field shown as plain text, or nullptr.
    widgets::DbEdit* edit(const QString& field) const;
    /// The edit of an order date with its calendar button, or nullptr.
    widgets::DbDateEdit* dateEdit(const QString& field) const;
    QToolButton* submissionButton() const { return pickSubmission_; }
    widgets::DbNavigator* navigator() const { return navigator_; }

    /// What the "..." of the submission method does: shows the list as a
    /// picker and, when the user chose with "Zamknij", copies its current
    /// value into the order (clearing the field for an empty value).
    void pickSubmissionMethod();

private:
    db::DatabaseModule& db_;
    QList<widgets::DbEdit*> edits_;
    QList<widgets::DbDateEdit*> dates_;
    QToolButton* pickSubmission_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::orders

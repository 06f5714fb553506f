#pragma once
// TForm18

#include "platform/widgets/RecordDialog.h"

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::widgets {
class DbEdit;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::orders {

/// The client form "Klient": one labelled edit per client field over the
/// shared client table's current record (which the caller appended or
/// selected), a navigator with post and cancel, and "Zamknij". Closing with
/// unposted changes asks the record question; the caller posts a record
/// still being edited afterwards.
class ClientForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    explicit ClientForm(db::DatabaseModule& database, QWidget* parent = nullptr);

    /// The edit of a client field (for example "NazwaSkrocona"), or nullptr.
    widgets::DbEdit* edit(const QString& field) const;
    widgets::DbNavigator* navigator() const { return navigator_; }

private:
    QList<widgets::DbEdit*> edits_;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::orders

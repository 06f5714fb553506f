#pragma once
// TForm21

#include "platform/data/Table.h"
#include "platform/widgets/RecordDialog.h"

class QPushButton;

namespace tvx::widgets {
class DbGrid;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::orders {

/// The list "Sposób zgłoszenia zlecenia": the ways an order can be
/// submitted, edited in place in a one-column grid with a full navigator and
/// "Dodaj rekord na końcu". Opened as a picker it has "Zamknij" (sets the
/// list-selection flag: the caller takes over the current row) and
/// "Anuluj" (clears it); opened for maintenance "Anuluj" is hidden. The
/// list opens its own table and closes it when it goes; creating the form
/// clears the list-selection flag.
class OrderSourceList : public widgets::RecordDialog {
    Q_OBJECT
public:
    enum class Use { Picker, Maintenance };

    OrderSourceList(data::Connection& connection, Use use, QWidget* parent = nullptr);

    data::Table& table() { return table_; }
    widgets::DbGrid* grid() const { return grid_; }
    widgets::DbNavigator* navigator() const { return navigator_; }
    /// The current row's submission method (null when the list is empty).
    QVariant currentValue();

private:
    void closeWithSelection(bool chosen);

    data::Table table_;
    widgets::DbGrid* grid_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::orders

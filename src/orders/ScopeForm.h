#pragma once
// TForm22

#include "platform/data/Query.h"
#include "platform/widgets/RecordDialog.h"

class QPushButton;

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::widgets {
class DbGrid;
}

namespace tvx::orders {

class MethodDetailsView;
class ScopeEquipmentGrid;
class ScopeStaffGrid;

/// The scope form "Zakres zlecenia" of the current order: on the left
/// "Lista metod:", every method with its details; on the right "Zakres
/// zlecenia:", the order's scope lines with the details of their methods;
/// ">> Dodaj" adds the chosen method (refusing one the order already has),
/// "Usuń <<" deletes the current line after its question, with everything
/// that belongs to it. Below, the staff and equipment of the current line.
/// "Zamknij" closes; the method list closes with the form, and the caller
/// cancels a scope line left unposted.
class ScopeForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    explicit ScopeForm(db::DatabaseModule& database, QWidget* parent = nullptr);
    ~ScopeForm() override;

    /// The method list (read-only, by domain and factor).
    data::Query& methodList() { return methods_; }
    widgets::DbGrid* methodGrid() const { return methodGrid_; }
    widgets::DbGrid* scopeGrid() const { return scopeGrid_; }
    MethodDetailsView* methodDetails() const { return methodDetails_; }
    MethodDetailsView* scopeDetails() const { return scopeDetails_; }
    ScopeStaffGrid* staffGrid() const { return staff_; }
    ScopeEquipmentGrid* equipmentGrid() const { return equipment_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

    /// What ">> Dodaj" does.
    void addCurrentMethod();
    /// What "Usuń <<" does.
    void removeCurrentLine();

private:
    db::DatabaseModule& db_;
    data::Query methods_;
    widgets::DbGrid* methodGrid_ = nullptr;
    widgets::DbGrid* scopeGrid_ = nullptr;
    MethodDetailsView* methodDetails_ = nullptr;
    MethodDetailsView* scopeDetails_ = nullptr;
    ScopeStaffGrid* staff_ = nullptr;
    ScopeEquipmentGrid* equipment_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace tvx::orders

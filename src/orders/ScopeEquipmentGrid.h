#pragma once

#include "SharedTableUse.h"
#include "platform/data/Query.h"

#include <QWidget>

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::data {
class Table;
}
namespace tvx::widgets {
class DbGrid;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::orders {

/// "Użyte wyposażenie badawcze:": the equipment used for the current scope
/// line, over the shared table of the line's equipment, with a navigator
/// (add, delete, post). An item is stored by its key and chosen by name
/// from a drop-down of the equipment the line's method may use; beside it
/// its inventory number, and the checks before and after the measurements:
/// free-text results and the conclusions picked as "Sprawny" (stored true)
/// or "Nie sprawny" (false), empty while none is recorded. Ready to be
/// embedded in any form that shows a scope line.
class ScopeEquipmentGrid : public QWidget {
    Q_OBJECT
public:
    /// The grid's columns, in order.
    enum Column { Name, InventoryNumber, CheckBefore, WorkingBefore, CheckAfter, WorkingAfter };

    explicit ScopeEquipmentGrid(db::DatabaseModule& database, QWidget* parent = nullptr);
    ~ScopeEquipmentGrid() override;

    widgets::DbGrid* grid() const { return grid_; }
    widgets::DbNavigator* navigator() const { return navigator_; }
    /// The drop-down list: the equipment allowed for the current line's method.
    const data::Query& allowedEquipment() const { return equipment_; }

private:
    QString itemName(const QVariant& key) const;

    data::Table& table_;
    SharedTableUse use_;
    data::Query equipment_;
    widgets::DbGrid* grid_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::orders

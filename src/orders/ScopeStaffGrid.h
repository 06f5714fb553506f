#pragma once

#include "SharedTableUse.h"
#include "platform/data/Query.h"

#include <QWidget>

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::widgets {
class DbGrid;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::orders {

/// "Personel realizujący badania:": the staff who carried out the current
/// scope line's measurements, over the shared table of the line's staff,
/// with a navigator (add, delete, post). A person is stored by name and
/// chosen from a drop-down of the staff authorised for the line's method;
/// a stored name that is no longer among them is kept but shown as an empty
/// cell. Ready to be embedded in any form that shows a scope line.
class ScopeStaffGrid : public QWidget {
    Q_OBJECT
public:
    explicit ScopeStaffGrid(db::DatabaseModule& database, QWidget* parent = nullptr);
    ~ScopeStaffGrid() override;

    widgets::DbGrid* grid() const { return grid_; }
    widgets::DbNavigator* navigator() const { return navigator_; }
    /// The drop-down list: the staff authorised for the current line's method.
    const data::Query& authorisedStaff() const { return staff_; }
    /// The names the drop-down offers now.
    QStringList offeredNames() const;

private:
    QString shownName(const QVariant& stored) const;

    SharedTableUse use_;
    data::Query staff_;
    widgets::DbGrid* grid_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::orders

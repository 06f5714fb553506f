#pragma once

#include <QPointer>

namespace tvx::data {
class Table;
}

namespace tvx::orders {

/// Keeps one of the database module's shared tables open while a widget
/// shows it: opens the table when it is closed, and closes it again when the
/// use ends, but only if it was this use that opened it (a form further out
/// may still show the same table).
class SharedTableUse {
public:
    explicit SharedTableUse(data::Table& table);
    ~SharedTableUse();
    SharedTableUse(const SharedTableUse&) = delete;
    SharedTableUse& operator=(const SharedTableUse&) = delete;

private:
    QPointer<data::Table> table_;
    bool openedHere_ = false;
};

} // namespace tvx::orders

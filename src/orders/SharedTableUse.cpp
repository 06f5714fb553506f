#include "SharedTableUse.h"

#include "platform/data/Table.h"

namespace tvx::orders {

SharedTableUse::SharedTableUse(data::Table& table) : table_(&table)
{
    if (!table.isOpen()) {
        table.open();
        openedHere_ = true;
    }
}

SharedTableUse::~SharedTableUse()
{
    if (openedHere_ && table_)
        table_->close();
}

} // namespace tvx::orders
